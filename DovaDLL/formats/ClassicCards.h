// Decoders of the 88 x 130 card records of the PC and Amiga kinds.
#pragma once

#include "ByteView.h"
#include "Image.h"
#include "Kind.h"

#include <array>

namespace dova {

constexpr int32_t kClassicWidth = 88;
constexpr int32_t kClassicHeight = 130;

// A 15-bit colour word (bits 0-4 blue, 5-9 green, 10-14 red) as a pixel; bit 15 is ignored.
inline uint32_t pixelFromColorWord(uint16_t v)
{
    return rgb((v >> 10 & 31) * 8, (v >> 5 & 31) * 8, (v & 31) * 8);
}

// Record k of a PC file into `out` (88 x 130), or false when it does not lie wholly inside the file.
bool decodePcRecord(ByteView file, const PcHeader &header, int32_t k, Image &out);

// Record k of an Amiga file into `out` (88 x 130), or false when it does not lie wholly inside the file.
bool decodeAmigaRecord(ByteView file, const AmigaHeader &header, const std::array<uint32_t, 256> &palette,
                       int32_t k, Image &out);

// One row of planar pixel values to colours, by the HAM rules of the header.
void amigaRowToPixels(const uint8_t values[kClassicWidth], const AmigaHeader &header,
                      const std::array<uint32_t, 256> &palette, uint32_t *out);

} // namespace dova
