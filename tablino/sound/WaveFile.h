// Our own reader of RIFF/WAVE sound files (uncompressed PCM only).
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

// A decoded wave sound: whole frames of interleaved little-endian samples exactly as the file holds
// them (8-bit unsigned, 16/24/32-bit signed).
struct WaveSound {
    int channels = 0;      // 1..8
    int sampleRate = 0;    // frames per second, 1..384000
    int bitsPerSample = 0; // 8, 16, 24 or 32
    QByteArray samples;

    int frameBytes() const { return channels * (bitsPerSample / 8); }
    qint64 frameCount() const { return frameBytes() > 0 ? samples.size() / frameBytes() : 0; }
    qint64 durationMs() const { return sampleRate > 0 ? frameCount() * 1000 / sampleRate : 0; }
};

// Wave files larger than this are not read from disk.
inline constexpr qint64 kMaxWaveFileBytes = qint64(128) * 1024 * 1024;

// Reads a RIFF/WAVE file held in memory. Accepted: format tag 1 (PCM) or WAVE_FORMAT_EXTENSIBLE with
// the PCM subformat, 8/16/24/32 bits per sample, 1..8 channels, 1..384000 frames per second, a "fmt "
// chunk before the "data" chunk. Other chunks are skipped (with their pad byte after an odd size); a
// trailing partial frame of the data is dropped. Anything else, including a data chunk that the bytes
// end before, fails with the reason "not a wave file: " and what is wrong ("no data chunk").
common::Result<WaveSound> ReadWaveFile(const QByteArray &bytes);

// The same for a file on disk; it also fails when there is no such file, or it cannot be read or is
// larger than kMaxWaveFileBytes.
common::Result<WaveSound> ReadWaveFile(const QString &path);
