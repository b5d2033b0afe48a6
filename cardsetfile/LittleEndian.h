// Little-endian numbers written into byte arrays, as the cardset file and its BMP pictures store them.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace cardsetfile {

// `offset` and the bytes after it must lie inside `bytes`.
inline void putU16le(QByteArray &bytes, qsizetype offset, uint16_t value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

inline void putU32le(QByteArray &bytes, qsizetype offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline void appendU32le(QByteArray &bytes, uint32_t value)
{
    const qsizetype at = bytes.size();
    bytes.resize(at + 4);
    putU32le(bytes, at, value);
}

} // namespace cardsetfile
