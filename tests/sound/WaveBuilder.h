// Builds wave files byte by byte, including broken ones.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <initializer_list>
#include <optional>

namespace wavetest {

inline void putU16(QByteArray &bytes, quint16 v)
{
    bytes.append(char(v & 0xFF));
    bytes.append(char(v >> 8));
}

inline void putU32(QByteArray &bytes, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((v >> (8 * i)) & 0xFF));
}

struct Chunk {
    QByteArray id;
    QByteArray body;
    std::optional<quint32> declaredSize = {}; // the size field when it should lie
    bool pad = true;                          // the pad byte after an odd body
};

// The body of a plain fmt chunk; blockAlign 0 means the correct one.
inline QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits, quint16 blockAlign = 0)
{
    const quint16 block = blockAlign ? blockAlign : quint16(channels * (bits / 8));
    QByteArray body;
    putU16(body, tag);
    putU16(body, channels);
    putU32(body, rate);
    putU32(body, rate * block);
    putU16(body, block);
    putU16(body, bits);
    return body;
}

// The body of a WAVE_FORMAT_EXTENSIBLE fmt chunk whose subformat GUID starts with `subformat`.
inline QByteArray extensibleBody(quint16 channels, quint32 rate, quint16 bits, quint16 validBits,
                                 quint16 subformat = 1)
{
    QByteArray body = fmtBody(0xFFFE, channels, rate, bits);
    putU16(body, 22);
    putU16(body, validBits);
    putU32(body, 3);
    putU16(body, subformat);
    const unsigned char tail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    body.append(reinterpret_cast<const char *>(tail), 14);
    return body;
}

inline QByteArray riff(std::initializer_list<Chunk> chunks, std::optional<quint32> riffSize = {})
{
    QByteArray form("WAVE");
    for (const Chunk &chunk : chunks) {
        form.append(chunk.id);
        putU32(form, chunk.declaredSize.value_or(quint32(chunk.body.size())));
        form.append(chunk.body);
        if (chunk.pad && chunk.body.size() % 2)
            form.append('\0');
    }
    QByteArray bytes("RIFF");
    putU32(bytes, riffSize.value_or(quint32(form.size())));
    return bytes + form;
}

inline QByteArray ramp(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 37 + 11);
    return bytes;
}

// A plain PCM wave with `frames` frames of a ramp.
inline QByteArray pcmWave(quint16 channels, quint32 rate, quint16 bits, int frames)
{
    return riff({{"fmt ", fmtBody(1, channels, rate, bits)}, {"data", ramp(frames * channels * (bits / 8))}});
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace wavetest
