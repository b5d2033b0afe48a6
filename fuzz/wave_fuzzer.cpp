// Fuzz target: reading arbitrary bytes as a wave file.
#include "WavePlayer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const common::Result<WaveSound> sound = ReadWaveFile(bytes);
    if (!sound) {
        if (sound.Reason().isEmpty())
            __builtin_trap(); // every refusal names its reason
        return 0;
    }
    // An accepted sound is one the player can hand to an output as it is.
    const bool bitsOk = sound->bitsPerSample == 8 || sound->bitsPerSample == 16 || sound->bitsPerSample == 24
                     || sound->bitsPerSample == 32;
    if (!bitsOk || sound->channels < 1 || sound->channels > 8 || sound->sampleRate < 1
        || sound->sampleRate > 384000 || sound->samples.size() % sound->frameBytes() != 0
        || size_t(sound->samples.size()) > size)
        __builtin_trap();
    const WavePlayback playback = PlaybackOf(*sound);
    if (playback.pcm.size() % playback.format.bytesPerFrame() != 0
        || playback.pcm.size() / playback.format.bytesPerFrame() != sound->frameCount())
        __builtin_trap();
    return 0;
}
