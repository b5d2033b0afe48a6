// The error and win sounds and the win picture.
#pragma once

#include "Cardtable.h"
#include "TableWindow.h"

namespace tablino {

inline const char *kErrorWave = "tablino_1.wav";
inline const char *kWinWave = "tablino_2.wav";
inline const char *kWinPicture = "einde.jpg";

// The error sound for a refused press, when sounds are on.
void PlayErrorSound(TCardtable &table, TableWindow &window);

// The win picture over the middle of the table, drawn at once, then the win sound (sound on or off);
// then the window hears that the game is won.
void CelebrateWin(TCardtable &table, TableWindow &window);

} // namespace tablino
