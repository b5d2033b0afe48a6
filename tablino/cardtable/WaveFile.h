// Our own reader of RIFF/WAVE sound files (uncompressed PCM only).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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
// trailing partial frame of the data is dropped. Returns nothing, and a reason in *error, for anything
// else, including a data chunk that the bytes end before.
std::optional<WaveSound> ReadWaveFile(const QByteArray &bytes, QString *error = nullptr);

// The same for a file on disk; a file that cannot be read or is larger than kMaxWaveFileBytes fails.
std::optional<WaveSound> ReadWaveFile(const QString &path, QString *error = nullptr);
