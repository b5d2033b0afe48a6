// The game's sounds. The player lives in the sound module, loaded at the first sound that is played;
// its entry point is the only state the sounds keep, and it is kept in one player object. The
// background music's player lives in the same module and is found through it (Symbol).
#pragma once

#include <QString>
#include <QtGlobal>

namespace tablino {

class SoundPlayer {
public:
    // The module's entry point (TablinoPlayWave): nonzero when the sound was played.
    using PlayWave = int (*)(const char *path);

    // Plays a wave file to its end, as PlayWaveFile does: false when the file is missing or is not a
    // wave file we can decode. The first sound loads the module installed with the program; without
    // a module the sound is played silently (true) once the file reads as a wave file.
    bool Play(const QString &path);

    // Loads the module from `file` for the sounds that follow, in place of the installed one; false
    // (and no module) when it cannot be loaded.
    bool Load(const QString &file);

    // The module's entry point `name`; the first use loads the installed module, as the first sound
    // does. Null without a module or without that entry point.
    QFunctionPointer Symbol(const char *name);

private:
    void LoadInstalled();

    bool tried_ = false;
    QString file_; // the module loaded, empty when none
    PlayWave play_ = nullptr;
};

// The player the program's sounds go through.
SoundPlayer &GameSoundPlayer();

// GameSoundPlayer().Play and .Load.
bool PlaySound(const QString &path);
bool LoadSoundModule(const QString &file);
QFunctionPointer SoundModuleSymbol(const char *name);

} // namespace tablino
