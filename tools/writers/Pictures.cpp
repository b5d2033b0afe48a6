/*
 * Builds test pictures and writes pictures as BMP files. cardPicture draws a gradient tinted by
 * the index, with a coloured block whose place and colour follow the index. writeBmp lays out the
 * file header, an info header of layout.infoSize bytes, then colour masks or a palette, then
 * padded rows. 8-bit pictures go through palettise, and 32-bit ones with bitfields through
 * underMask. encodeBmp calls writeBmp with a default layout apart from bit count and row order.
 */
#include "CardsetWriters.h"

#include <algorithm>
#include <map>

namespace writers {

// Negative sizes give no pixels but are still stored in width and height; the top byte of the
// pixel is cleared.
Picture solidPicture(int32_t width, int32_t height, uint32_t pixel)
{
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.assign(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)),
                    pixel & 0x00FFFFFF);
    return p;
}

Picture cardPicture(int32_t width, int32_t height, int32_t index)
{
    static constexpr uint32_t kBlockColours[] = {0xD02020, 0x20B040, 0x2040D0, 0xE0C020,
                                                 0xC020C0, 0x20C0C0, 0xF08020};
    Picture p = solidPicture(width, height, 0);
    if (width <= 0 || height <= 0)
        return p;
    // A soft diagonal gradient whose tint shifts with the index.
    const uint32_t tint = static_cast<uint32_t>(index) * 29 % 96;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // gx and gy run from 0 to 159 across the picture, so red and green stay at or below
            // 207 and blue at or below 64 + 95 + 79 = 238.
            const uint32_t gx = static_cast<uint32_t>(x) * 160 / static_cast<uint32_t>(width);
            const uint32_t gy = static_cast<uint32_t>(y) * 160 / static_cast<uint32_t>(height);
            p.set(x, y, rgb(48 + gx, 48 + gy, 64 + tint + (gx + gy) / 4));
        }
    // A block in one of 4 x 16 places, its colour from a table of 7.
    const uint32_t slot = static_cast<uint32_t>(index) % 64;
    // The block is at least one pixel so tiny pictures still get one; the loops below clip it to
    // the picture.
    const int32_t blockW = std::max(1, width / 4), blockH = std::max(1, height / 16);
    const int32_t left = static_cast<int32_t>(slot % 4) * width / 4;
    const int32_t top = static_cast<int32_t>(slot / 4) * height / 16;
    const uint32_t colour = kBlockColours[static_cast<uint32_t>(index) % 7];
    for (int32_t y = top; y < std::min(height, top + blockH); ++y)
        for (int32_t x = left; x < std::min(width, left + blockW); ++x)
            p.set(x, y, colour);
    return p;
}

namespace {

constexpr size_t kFileHeaderBytes = 14;

// The 8-bit palette and indices of a picture: its own colours when they fit, else 3-3-2.
void palettise(const Picture &picture, uint32_t entries, std::vector<uint32_t> &palette,
               std::vector<uint8_t> &indices)
{
    // Colours get indices in order of first appearance until entries distinct ones have been seen.
    std::map<uint32_t, uint8_t> seen;
    for (uint32_t p : picture.pixels) {
        if (seen.count(p) == 0) {
            if (seen.size() >= entries)
                break;
            const auto next = static_cast<uint8_t>(seen.size());
            seen.emplace(p, next);
        }
    }
    indices.resize(picture.pixels.size());
    bool fits = true;
    // A pixel left out by the early stop means the picture's colours do not fit.
    for (uint32_t p : picture.pixels)
        if (seen.count(p) == 0)
            fits = false;
    if (fits) {
        // The palette is padded with zeros up to entries colours.
        palette.assign(entries, 0);
        for (const auto &[colour, index] : seen)
            palette[index] = colour;
        for (size_t i = 0; i < picture.pixels.size(); ++i)
            indices[i] = seen[picture.pixels[i]];
        return;
    }
    // The palette is never shorter than 256, so every 3-3-2 index has an entry; a longer palette
    // keeps zeros past 256.
    palette.assign(std::max<uint32_t>(entries, 256), 0);
    for (uint32_t i = 0; i < 256; ++i)
        palette[i] = rgb((i >> 5) * 255 / 7, (i >> 2 & 7) * 255 / 7, (i & 3) * 255 / 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const uint32_t p = picture.pixels[i];
        const uint32_t r = (redOf(p) * 7 + 127) / 255, g = (greenOf(p) * 7 + 127) / 255;
        const uint32_t b = (blueOf(p) * 3 + 127) / 255;
        indices[i] = static_cast<uint8_t>(r << 5 | g << 2 | b);
    }
}

// A channel value placed under a mask of up to 8 bits.
uint32_t underMask(uint32_t value, uint32_t mask)
{
    if (mask == 0)
        return 0;
    // The mask is shifted down to its lowest set bit, the value is scaled from 0–255 to 0–top with
    // rounding, and the result is shifted back. Mask 0xF800 gives shift 11 and top 31, so value
    // 200 becomes 24 << 11.
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    const uint32_t top = mask >> shift;
    return (value * top + 127) / 255 << shift & mask;
}

} // namespace

Bytes writeBmp(const Picture &picture, const BmpLayout &layout)
{
    const int bitCount = layout.bitCount;
    const uint32_t width = static_cast<uint32_t>(picture.width);
    const uint32_t height = static_cast<uint32_t>(picture.height);
    // Rows round up to a multiple of 4 bytes: width 13 at 24 bits is 39 bytes, stored as (312 +
    // 31) / 32 × 4 = 40.
    const uint32_t stride = (width * static_cast<uint32_t>(bitCount) + 31) / 32 * 4;

    std::vector<uint32_t> palette;
    std::vector<uint8_t> indices;
    if (bitCount == 8)
        palettise(picture, layout.paletteEntries, palette, indices);
    const bool bitfields = bitCount == 32 && layout.bitfields.has_value();
    // With bitfields and a 40-byte info header, 12 bytes of masks follow it; otherwise the gap is
    // 4 bytes per palette entry, which is none unless the bit count is 8.
    const uint32_t extra = bitfields && layout.infoSize == 40 ? 12 : static_cast<uint32_t>(palette.size()) * 4;
    const uint32_t pixelOffset = static_cast<uint32_t>(kFileHeaderBytes) + layout.infoSize + extra;
    const uint32_t imageBytes = stride * height;

    Bytes out;
    out.push_back('B');
    out.push_back('M');
    appendU32le(out, pixelOffset + imageBytes);
    appendU32le(out, 0);
    appendU32le(out, pixelOffset);
    appendU32le(out, layout.infoSize);
    appendU32le(out, width);
    // A top-down image stores its height negated.
    appendU32le(out, layout.topDown ? static_cast<uint32_t>(-static_cast<int32_t>(height)) : height);
    appendU16le(out, 1);
    appendU16le(out, static_cast<uint16_t>(bitCount));
    appendU32le(out, bitfields ? 3 : 0);
    appendU32le(out, imageBytes);
    appendU32le(out, 2835); // 72 dpi
    appendU32le(out, 2835);
    // The colours-used field is 0 for non-8-bit images and when the palette has exactly 256
    // entries.
    appendU32le(out, bitCount == 8 && palette.size() != 256 ? static_cast<uint32_t>(palette.size()) : 0);
    appendU32le(out, 0);
    // A larger info header is zero-filled past the fields written above; the masks go 40 bytes
    // into the info header, whatever its size.
    out.resize(kFileHeaderBytes + layout.infoSize, 0);
    if (bitfields)
        for (int i = 0; i < 3; ++i)
            putU32le(out, kFileHeaderBytes + 40 + 4 * i, (*layout.bitfields)[i]);
    for (uint32_t colour : palette) { // blue, green, red, reserved
        out.push_back(blueOf(colour));
        out.push_back(greenOf(colour));
        out.push_back(redOf(colour));
        out.push_back(0);
    }
    out.resize(pixelOffset, 0);

    for (uint32_t row = 0; row < height; ++row) {
        // Bottom-up files store the last picture row first.
        const uint32_t y = layout.topDown ? row : height - 1 - row;
        const size_t start = out.size();
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = picture.at(static_cast<int32_t>(x), static_cast<int32_t>(y));
            if (bitCount == 8) {
                out.push_back(indices[static_cast<size_t>(y) * width + x]);
            } else if (bitCount == 24) {
                out.push_back(blueOf(p));
                out.push_back(greenOf(p));
                out.push_back(redOf(p));
            } else if (bitfields) {
                const auto &m = *layout.bitfields;
                appendU32le(out, underMask(redOf(p), m[0]) | underMask(greenOf(p), m[1]) |
                                     underMask(blueOf(p), m[2]));
            } else {
                // The pixel's top byte is cleared and the rest is written as a 32-bit
                // little-endian value.
                appendU32le(out, p & 0x00FFFFFF);
            }
        }
        // Each row is padded with zeros to stride.
        out.resize(start + stride, 0);
    }
    return out;
}

// Other layout fields, such as infoSize, paletteEntries and bitfields, keep BmpLayout's defaults.
Bytes encodeBmp(const Picture &picture, int bitCount, bool topDown)
{
    BmpLayout layout;
    layout.bitCount = bitCount;
    layout.topDown = topDown;
    return writeBmp(picture, layout);
}

} // namespace writers
