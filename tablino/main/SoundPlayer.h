// The game's sounds. The player lives in the sound module, loaded at the first sound that is played.
#pragma once

#include <QString>

namespace tablino {

// Plays a wave file to its end, as PlayWaveFile does: false when the file is missing or is not a
// wave file we can decode. Without the sound module the sound is played silently (true).
bool PlaySound(const QString &path);

// Loads the sound module from `file` for the sounds that follow, in place of the one installed with
// the program; false when it cannot be loaded.
bool LoadSoundModule(const QString &file);

} // namespace tablino
