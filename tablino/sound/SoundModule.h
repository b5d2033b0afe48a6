// The sound module's one entry point, looked up by name when the module is loaded.
#pragma once

// Plays the wave file at `path` (UTF-8) to its end, as PlayWaveFile does; nonzero for true.
#define TABLINO_PLAY_WAVE "TablinoPlayWave"
extern "C" int TablinoPlayWave(const char *path);
