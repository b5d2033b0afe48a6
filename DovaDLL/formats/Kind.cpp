/*
 * Recognises a cardset's kind from its leading magic bytes and reads each kind's fixed header
 * fields from set offsets: PC fields little-endian, Amiga fields big-endian, PCDVP fields at the
 * offsets the cardset layout names. powerOfTwo turns a stored bit depth into a count, and the
 * Amiga palette size and record offsets are derived from it. recognizeKind itself reads the Amiga
 * header, because only the view mode tells HAM from plain Amiga.
 */
#include "Kind.h"

#include "Image.h"

namespace dova {

Kind recognizeKind(ByteView file)
{
    if (file.startsWith("PCDOVA", 6))
        return Kind::Pc;
    if (file.startsWith("DOVA", 4))
        return readAmigaHeader(file).ham() ? Kind::AmigaHam : Kind::Amiga;
    if (file.startsWith(cardsetlayout::kCardsetMagic, cardsetlayout::kCardsetMagicLength))
        return Kind::PcDvp;
    if (file.startsWith("Wiz", 3))
        return Kind::Wiz;
    return Kind::Unknown;
}

int32_t powerOfTwo(int64_t n)
{
    // Reached from paletteEntriesUncapped, for example HAM with Depth 1: depth - 2 is -1, which
    // gives 1.
    if (n < 0)
        return 1;
    if (n >= 32)
        return 0;
    // The shift is done unsigned so that n = 31 yields 0x80000000 without signed overflow; the
    // cast then turns it into INT32_MIN.
    return static_cast<int32_t>(static_cast<uint32_t>(1) << n);
}

int32_t PcHeader::recordsPresent(size_t fileSize) const
{
    if (fileSize < kSize)
        return 0;
    // recordBytes is never zero. For example, a palettised record is 4 + 512 + 11440 = 11956
    // bytes, so a file of 22 + 2 * 11956 + 100 bytes holds 2 whole records, and the header count
    // caps that.
    const size_t fit = (fileSize - kSize) / recordBytes();
    return static_cast<int32_t>(fit < cardCount ? fit : cardCount);
}

PcHeader readPcHeader(ByteView file)
{
    PcHeader h;
    // The fields sit at offsets 16 to 21, little-endian; no earlier bytes beyond the magic are
    // read.
    h.cardWidth = file.u16le(16);
    h.cardHeight = file.u16le(18);
    h.bitsPerPixel = file.u8(20);
    h.cardCount = file.u8(21);
    return h;
}

int32_t AmigaHeader::paletteEntries() const
{
    // For example, Depth 8 gives 256, HAM Depth 6 gives 16, and Depth 10 gives 1024, which is
    // capped to 256.
    const int32_t n = paletteEntriesUncapped();
    // A Depth of 32 or more gives 0 (or a negative figure at 31); either way the palette is full.
    return (n <= 0 || n > 256) ? 256 : n;
}

AmigaHeader readAmigaHeader(ByteView file)
{
    AmigaHeader h;
    // The fields are big-endian at offsets 4 to 21, after the 4-byte magic.
    h.infoValue = file.u32be(4);
    h.cardBytes = file.u32be(8);
    h.viewMode = file.u32be(16);
    h.depth = file.u8(20);
    h.cardCount = file.u8(21);
    return h;
}

std::array<uint32_t, 256> readAmigaPalette(ByteView file, const AmigaHeader &header)
{
    std::array<uint32_t, 256> palette{};
    const int32_t n = header.paletteEntries();
    for (int32_t i = 0; i < n; ++i) {
        // Entry i is the triple at 22 + 3i; for example, entry 2 is bytes 28 to 30.
        const size_t at = AmigaHeader::kSize + 3 * static_cast<size_t>(i);
        // A file cut short ends the loop, and the remaining entries keep the zero they got at 83,
        // which is black.
        if (at + 3 > file.size())
            break;
        palette[i] = rgb(file.u8(at), file.u8(at + 1), file.u8(at + 2));
    }
    return palette;
}

PcDvpHeader readPcDvpHeader(ByteView file)
{
    namespace layout = cardsetlayout;
    PcDvpHeader h;
    h.fixedCardBytes = file.i32le(layout::kFixedCardBytes.offset);
    h.dataBytes = file.i32le(layout::kDataBytes.offset);
    h.cardWidth = file.i32le(layout::kCardWidth.offset);
    h.cardHeight = file.i32le(layout::kCardHeight.offset);
    h.bitsPerPixel = file.i32le(layout::kBitsPerPixel.offset);
    h.cardCount = file.i32le(layout::kCardCount.offset);
    h.reserved = file.i32le(layout::kReserved.offset);
    return h;
}

TextField readTextField(ByteView file, size_t offset, size_t size)
{
    // An offset at or past the end gives an empty text whose data pointer is null.
    if (offset >= file.size())
        return {nullptr, 0};
    // The field is clipped to the bytes the file holds, so a truncated header yields a shorter
    // text, never a read past the end.
    const size_t available = file.size() - offset < size ? file.size() - offset : size;
    const uint8_t *start = file.data() + offset;
    size_t length = 0;
    while (length < available && start[length] != 0)
        ++length;
    return {start, length};
}

} // namespace dova
