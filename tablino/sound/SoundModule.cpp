/*
 * Exports the wave entry point with C linkage. It turns the UTF-8 path into a QString and
 * PlayWaveFile's result into 1 or 0; a null path gives 0.
 */
#include "SoundModule.h"

#include "WavePlayer.h"

extern "C" __attribute__((visibility("default"))) int TablinoPlayWave(const char *path)
{
    return path != nullptr && PlayWaveFile(QString::fromUtf8(path)) ? 1 : 0;
}
