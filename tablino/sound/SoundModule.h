// The sound module's entry point for wave sounds, looked up by name when the module is loaded (the
// background music's are in MusicModule.h).
#pragma once

// Plays the wave file at `path` (UTF-8) to its end, as PlayWaveFile does; nonzero for true.
#define TABLINO_PLAY_WAVE "TablinoPlayWave"
extern "C" int TablinoPlayWave(const char *path);
