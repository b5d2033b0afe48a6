// Recognising a cardset's kind from its first bytes, and the header fields of each kind.
#pragma once

#include "ByteView.h"
#include "CardsetLayout.h"

#include <array>
#include <cstdint>

namespace dova {

enum class Kind : int32_t { Unknown = -1, Amiga = 0, Pc = 1, AmigaHam = 2, Wiz = 3, PcDvp = 4 };

// The first match decides, in this order: "PCDOVA", "DOVA", "PCDVP", "Wiz".
Kind recognizeKind(ByteView file);

// 2^n in signed 32-bit: n < 0 gives 1, n = 31 gives INT32_MIN, n >= 32 gives 0.
int32_t powerOfTwo(int64_t n);

struct PcHeader {
    static constexpr size_t kSize = 22;
    static constexpr size_t kPalettisedRecordBytes = 4 + 512 + 88 * 130;
    static constexpr size_t kDirectRecordBytes = 4 + 2 * 88 * 130;

    uint16_t cardWidth = 0;
    uint16_t cardHeight = 0;
    uint8_t bitsPerPixel = 0;
    uint8_t cardCount = 0;

    bool direct() const { return bitsPerPixel == 16; }
    size_t recordBytes() const { return direct() ? kDirectRecordBytes : kPalettisedRecordBytes; }
    // Records wholly inside the file, as many as the header names at most.
    int32_t recordsPresent(size_t fileSize) const;
};
PcHeader readPcHeader(ByteView file);

struct AmigaHeader {
    static constexpr size_t kSize = 22;
    static constexpr uint32_t kHamBit = 0x800;

    uint32_t infoValue = 0;
    uint32_t cardBytes = 0;
    uint32_t viewMode = 0;
    uint8_t depth = 0;
    uint8_t cardCount = 0;

    bool ham() const { return (viewMode & kHamBit) != 0; }
    // Palette entries as the file holds them: 2^Depth, or 2^(Depth - 2) with HAM.
    int32_t paletteEntriesUncapped() const { return powerOfTwo(ham() ? depth - 2 : depth); }
    // The loaders' figure: the same, at most 256.
    int32_t paletteEntries() const;
    // Planes decoded per row: Depth, at most 8.
    int32_t planes() const { return depth > 8 ? 8 : depth; }
    size_t rowBytes() const { return static_cast<size_t>(planes()) * 11; }
    size_t decodedRecordBytes() const { return rowBytes() * 130; }
    uint64_t recordOffset(int32_t k) const
    {
        return kSize + 3ull * static_cast<uint64_t>(paletteEntries()) + static_cast<uint64_t>(k) * cardBytes;
    }
};
AmigaHeader readAmigaHeader(ByteView file);

// Palette entries as 0x00RRGGBB pixels; entries the file lacks are black.
std::array<uint32_t, 256> readAmigaPalette(ByteView file, const AmigaHeader &header);

struct PcDvpHeader {
    static constexpr size_t kSize = cardsetlayout::kHeaderBytes;

    int32_t fixedCardBytes = 0;
    int32_t dataBytes = 0;
    int32_t cardWidth = 0;
    int32_t cardHeight = 0;
    int32_t bitsPerPixel = 0;
    int32_t cardCount = 0;
    int32_t reserved = 0;
};
PcDvpHeader readPcDvpHeader(ByteView file);

// The text field at [offset, offset + size) up to its NUL, or the whole field when it has none.
struct TextField {
    const uint8_t *data;
    size_t length;
};
TextField readTextField(ByteView file, size_t offset, size_t size);
inline TextField readTextField(ByteView file, cardsetlayout::Field field)
{
    return readTextField(file, field.offset, field.size);
}

} // namespace dova
