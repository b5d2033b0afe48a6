/*
 * Parses a RIFF/WAVE file held in memory into a WaveSound of PCM samples. ReadWaveFile walks the
 * chunks from byte 12, up to the smaller of the buffer's end and the form's declared size. The
 * first fmt chunk is checked by readFormat, and the first data chunk after it is copied out, cut
 * to whole frames. Any other chunk is skipped by its size, plus a pad byte when that size is odd.
 * The path overload reads the file under a size limit and hands the bytes to the buffer overload.
 */
#include "WaveFile.h"

#include "UserFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr int kMaxChannels = 8;
constexpr quint32 kMaxSampleRate = 384000;
constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatExtensible = 0xFFFE;
// KSDATAFORMAT_SUBTYPE_PCM after its first two bytes (which hold the format tag, 1).
constexpr unsigned char kPcmGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Reads at offsets the caller has checked against the size.
quint16 u16(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    // Little-endian, the byte order of RIFF.
    return quint16(b[0] | (b[1] << 8));
}

quint32 u32(const char *p)
{
    const auto *b = reinterpret_cast<const unsigned char *>(p);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

common::Failure notWave(const char *reason)
{
    return common::Failure{QStringLiteral("not a wave file: ") + QString::fromLatin1(reason)};
}

common::Failure fail(const char *reason) { return common::Failure{QString::fromLatin1(reason)}; }

struct Format {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
};

// Checks a "fmt " chunk body of `size` bytes; the reason for a refusal goes to *reason.
std::optional<Format> readFormat(const char *body, quint32 size, const char **reason)
{
    // The plain PCM layout needs 16 bytes: tag, channels, rate, byte rate, block align and bits.
    // The byte rate at offset 8 is not read.
    if (size < 16) {
        *reason = "fmt chunk too short";
        return std::nullopt;
    }
    const quint16 tag = u16(body);
    const quint16 channels = u16(body + 2);
    const quint32 rate = u32(body + 4);
    const quint16 blockAlign = u16(body + 12);
    const quint16 bits = u16(body + 14);
    if (tag == kFormatExtensible) {
        // cbSize, valid bits, channel mask, subformat GUID
        if (size < 40 || u16(body + 16) < 22) {
            *reason = "extensible fmt chunk too short";
            return std::nullopt;
        }
        // Valid bits sit at offset 18 and the subformat at 24. The subformat's first two bytes
        // must be the PCM tag, and the rest must match kPcmGuidTail.
        const quint16 validBits = u16(body + 18);
        if (u16(body + 24) != kFormatPcm || std::memcmp(body + 26, kPcmGuidTail, sizeof kPcmGuidTail) != 0) {
            *reason = "unsupported extensible subformat (only PCM)";
            return std::nullopt;
        }
        // Valid bits may be fewer than the container's bits, say 20 in 24, but never more. Format
        // keeps only the container's bits.
        if (validBits == 0 || validBits > bits) {
            *reason = "bad number of valid bits";
            return std::nullopt;
        }
    } else if (tag != kFormatPcm) {
        *reason = "unsupported format (only PCM)";
        return std::nullopt;
    }
    if (channels < 1 || channels > kMaxChannels) {
        *reason = "unsupported number of channels";
        return std::nullopt;
    }
    if (rate < 1 || rate > kMaxSampleRate) {
        *reason = "unsupported sample rate";
        return std::nullopt;
    }
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        *reason = "unsupported bits per sample";
        return std::nullopt;
    }
    // A frame holds one sample per channel: 16-bit stereo needs 2 × 2 = 4 bytes.
    if (blockAlign != channels * (bits / 8)) {
        *reason = "block alignment does not match channels and bits";
        return std::nullopt;
    }
    // rate fits an int, since it is at most kMaxSampleRate.
    return Format{channels, int(rate), bits};
}

} // namespace

common::Result<WaveSound> ReadWaveFile(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qint64 size = bytes.size();
    // The 12-byte header is the RIFF tag, the form's size and the WAVE tag.
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return notWave("not a RIFF/WAVE form");
    // The form's declared size bounds the walk; when it claims more than there is, the bytes do.
    const quint32 riffSize = u32(data + 4);
    // The declared size includes the 4-byte WAVE tag, so anything smaller cannot hold it.
    if (riffSize < 4)
        return notWave("bad RIFF size");
    // riffSize counts from byte 8, hence the + 8: a riffSize of 36 ends the form at byte 44 when
    // the buffer is that long.
    const qint64 end = std::min<qint64>(size, qint64(riffSize) + 8);

    std::optional<Format> format;
    qint64 pos = 12;
    // A chunk header takes 8 bytes; with fewer left, the walk ends.
    while (end - pos >= 8) {
        const char *header = data + pos;
        const quint32 chunkSize = u32(header + 4);
        const qint64 body = pos + 8;
        // A chunk is complete when its whole body lies before end.
        const bool complete = qint64(chunkSize) <= end - body;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            // Later fmt chunks are not read.
            if (!format) { // the first format chunk counts
                if (!complete)
                    return notWave("fmt chunk cut short");
                const char *reason = "";
                format = readFormat(data + body, chunkSize, &reason);
                if (!format)
                    return notWave(reason);
            }
        } else if (std::memcmp(header, "data", 4) == 0) {
            if (!format)
                return notWave("data chunk before fmt chunk");
            if (!complete)
                return notWave("data chunk cut short");
            WaveSound sound;
            sound.channels = format->channels;
            sound.sampleRate = format->sampleRate;
            sound.bitsPerSample = format->bitsPerSample;
            const qint64 frame = sound.frameBytes();
            // Trailing bytes that make no whole frame are dropped: with 4-byte frames, 10 bytes
            // keep 8.
            const qint64 usable = qint64(chunkSize) / frame * frame;
            sound.samples = QByteArray(data + body, qsizetype(usable));
            return sound;
        }
        if (!complete)
            break; // an unknown chunk running past the end: nothing after it can be found
        // RIFF pads odd-sized chunks with one byte: a 5-byte chunk at 12 moves the walk to 12 + 8
        // + 5 + 1 = 26.
        pos = body + qint64(chunkSize) + (chunkSize & 1);
    }
    // The walk ended without a data chunk; the reason tells whether a format was ever read.
    return notWave(format ? "no data chunk" : "no fmt chunk");
}

common::Result<WaveSound> ReadWaveFile(const QString &path)
{
    // Only a regular file, never blocking on a pipe, refused by its size before it is read.
    const common::Result<QByteArray> bytes = common::ReadUserFile(path, kMaxWaveFileBytes);
    // The reason the read failed is passed on unchanged.
    if (!bytes)
        return common::Failure{bytes.Reason()};
    return ReadWaveFile(*bytes);
}
