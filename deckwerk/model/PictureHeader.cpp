/*
 * Reads the size that a BMP, PNG or GIF header declares, and checks that an uncompressed BMP's
 * pixel rows fit in its bytes. Every field goes through readers that return nothing rather than
 * read past the end, so a short file yields no size or a refusal instead of a bad read.
 * ReadBmpHeader serves both HeaderSize and CheckBmpRows, so the two agree on width, height, bit
 * count and compression.
 */
#include "PictureHeader.h"

#include "PictureDecoder.h"

namespace deckwerk {
namespace {

constexpr qsizetype kBmpFileHeaderBytes = 14;
constexpr uint32_t kBmpCoreHeaderBytes = 12; // the oldest header: 16-bit sides, no compression
constexpr uint32_t kBmpInfoHeaderBytes = 40;

// Readers of a whole field or nothing: never a byte past the end.
std::optional<uint32_t> U16le(QByteArrayView bytes, qsizetype at)
{
    // Testing size - at rather than at + 2 keeps the check from overflowing for a huge offset.
    if (at < 0 || bytes.size() - at < 2)
        return std::nullopt;
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8;
}

std::optional<uint32_t> U32le(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < 4)
        return std::nullopt;
    // Both halves are present once four bytes are, so the dereferences cannot fail.
    return *U16le(bytes, at) | *U16le(bytes, at + 2) << 16;
}

std::optional<uint32_t> U32be(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < 4)
        return std::nullopt;
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

struct BmpHeader {
    uint32_t PixelOffset;
    int64_t Width;
    int64_t Height; // negative: top row first
    uint32_t BitCount;
    uint32_t Compression;
};

std::optional<BmpHeader> ReadBmpHeader(QByteArrayView bytes)
{
    // The pixel data offset sits at byte 10 of the 14-byte file header; the info header's own size
    // comes right after it.
    const auto offset = U32le(bytes, 10);
    const auto infoSize = U32le(bytes, kBmpFileHeaderBytes);
    if (!offset || !infoSize)
        return std::nullopt;
    // The 12-byte header holds unsigned 16-bit sides at 18 and 20 and the bit count at 24, with no
    // compression field, so it counts as uncompressed (0).
    if (*infoSize == kBmpCoreHeaderBytes) {
        const auto width = U16le(bytes, 18), height = U16le(bytes, 20), bits = U16le(bytes, 24);
        if (!width || !height || !bits)
            return std::nullopt;
        return BmpHeader{*offset, *width, *height, *bits, 0};
    }
    if (*infoSize < kBmpInfoHeaderBytes)
        return std::nullopt;
    const auto width = U32le(bytes, 18), height = U32le(bytes, 22), bits = U16le(bytes, 28),
               compression = U32le(bytes, 30);
    if (!width || !height || !bits || !compression)
        return std::nullopt;
    // Sides are read as signed 32-bit values: a stored height of 0xFFFFFF9C becomes -100, a
    // picture whose top row comes first.
    return BmpHeader{*offset, int32_t(*width), int32_t(*height), *bits, *compression};
}

} // namespace

std::optional<DeclaredSize> HeaderSize(QByteArrayView bytes, PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bmp:
        if (const auto header = ReadBmpHeader(bytes))
            return DeclaredSize{header->Width, header->Height < 0 ? -header->Height : header->Height};
        break;
    case PictureKind::Png: {
        // The first chunk is IHDR: its width and height follow its length and type.
        const auto width = U32be(bytes, 16), height = U32be(bytes, 20);
        // After the 8-byte signature come the 4-byte chunk length at 8 and its type at 12, so
        // width and height sit at 16 and 20.
        if (width && height && bytes.size() >= 16 && bytes.sliced(12, 4) == QByteArrayView("IHDR"))
            return DeclaredSize{*width, *height};
        break;
    }
    case PictureKind::Gif: {
        // The logical screen, which every frame is drawn on.
        const auto width = U16le(bytes, 6), height = U16le(bytes, 8);
        // The sides are 16-bit little-endian values right after the 6-byte signature.
        if (width && height)
            return DeclaredSize{*width, *height};
        break;
    }
    case PictureKind::Jpeg:
    case PictureKind::Unknown:
        break;
    }
    return std::nullopt;
}

common::Status CheckBmpRows(QByteArrayView bytes)
{
    const auto header = ReadBmpHeader(bytes);
    if (!header)
        return common::Failure{QStringLiteral("is a BMP picture whose header is cut off")};
    // Uncompressed rows, plain or with channel masks: each padded to 4 bytes.
    constexpr uint32_t kRgb = 0, kBitfields = 3, kAlphaBitfields = 6;
    // Other compressions pass here, since their rows have no fixed size to check.
    if (header->Compression != kRgb && header->Compression != kBitfields && header->Compression != kAlphaBitfields)
        return common::Done();
    const int64_t height = header->Height < 0 ? -header->Height : header->Height;
    // A width of zero or less, or a bit count outside 1..64, cannot make rows.
    if (header->Width <= 0 || header->BitCount == 0 || header->BitCount > 64)
        return common::Failure{QStringLiteral("is a BMP picture of %1 x %2 pixels at %3 bits, which cannot be")
                                   .arg(header->Width)
                                   .arg(height)
                                   .arg(header->BitCount)};
    // Sides of at most 2^32 and 64 bits a pixel: every product below fits in 64 bits.
    const uint64_t rowBytes = (uint64_t(header->Width) * header->BitCount + 31) / 32 * 4;
    // Each row is padded to whole 4-byte words: 3 pixels at 24 bits need 72 bits, (72 + 31) / 32 =
    // 3 words or 12 bytes; 2 such rows at offset 54 end at byte 78.
    const uint64_t end = uint64_t(header->PixelOffset) + rowBytes * uint64_t(height);
    if (end > uint64_t(bytes.size()))
        return common::Failure{
            QStringLiteral("is a BMP picture whose pixel rows reach beyond its %1 bytes").arg(bytes.size())};
    return common::Done();
}

} // namespace deckwerk
