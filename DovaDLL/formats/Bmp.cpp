/*
 * Decodes a BMP file image into an Image of 0x00RRGGBB pixels, rejecting it at the first failed
 * check. It checks the 'BM' magic, the info header size, the plane count, the height and the
 * picture size. The compression must be BI_RGB, or BI_BITFIELDS at 32 bits, and the depth must be
 * 8, 24 or 32 bits. Then every byte range it needs is taken through ByteView::sub, so nothing is
 * read past the data. For 32-bit pictures, maskShape turns each channel mask into a shift and a
 * width once, and expandChannel then scales every channel of every pixel to 8 bits.
 */
#include "Bmp.h"

#include "Limits.h"

namespace dova {

namespace {

// The compression codes read from offset 30: uncompressed, or per-channel masks.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
// The 14-byte file header comes before the info header, whose size sits at offset 14.
constexpr size_t kFileHeaderBytes = 14;

// Position and width of the bits of a 32-bit channel mask; false unless the mask is one run of 1 to 8 bits.
bool maskShape(uint32_t mask, int &shift, int &bits)
{
    // A zero mask has no bits and is refused, which also keeps the loop below from running
    // forever.
    if (mask == 0)
        return false;
    shift = 0;
    // The shift is the position of the lowest set bit.
    while (!(mask >> shift & 1))
        ++shift;
    bits = 0;
    // Counts the run of 1 bits upward. The bound stops at bit 31 for masks that reach the top.
    while (shift + bits < 32 && (mask >> (shift + bits) & 1))
        ++bits;
    // The 64-bit cast matters because shift + bits can be 32, and a 32-bit shift by 32 is
    // undefined. Any bit left above the run means the mask is not contiguous: 0x0000FF00 gives
    // shift 8 and bits 8 and passes, while 0x0000F0F0 gives shift 4 and bits 4 but leaves 0xF0 and
    // fails.
    return bits <= 8 && (static_cast<uint64_t>(mask) >> (shift + bits)) == 0;
}

// Scales an n-bit channel value to 0..255. A 5-bit 31 gives 31*255/31 = 255, and a 5-bit 16 gives
// 16*255/31 = 131.
uint32_t expandChannel(uint32_t value, int bits)
{
    if (bits == 8)
        return value;
    return bits == 0 ? 0 : value * 255 / ((1u << bits) - 1);
}

} // namespace

bool decodeBmp(ByteView data, Image &out)
{
    // Fewer than 26 bytes, or no 'BM' magic, is refused before any field is read.
    if (data.size() < kFileHeaderBytes + 12 || !data.startsWith("BM", 2))
        return false;
    const uint32_t pixelOffset = data.u32le(10);
    const uint32_t infoSize = data.u32le(14);
    // Only info header sizes of 40, 52, 56, 108 and 124 bytes are accepted.
    if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
        return false;
    // The whole info header must lie inside the data. Every field read below ends by offset 50,
    // inside even the 40-byte header.
    if (kFileHeaderBytes + infoSize > data.size())
        return false;

    const int32_t width = data.i32le(18);
    const int32_t rawHeight = data.i32le(22);
    const uint16_t planes = data.u16le(26);
    const uint16_t bitCount = data.u16le(28);
    const uint32_t compression = data.u32le(30);
    const uint32_t colorsUsed = data.u32le(46);

    // INT32_MIN is refused because negating it overflows.
    if (planes != 1 || rawHeight == INT32_MIN)
        return false;
    // A negative height marks rows stored top row first.
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;
    if (!pictureSizeAllowed(width, height))
        return false;

    // Channel masks of 32-bit pictures: the default layout, or the BI_BITFIELDS masks
    // that follow a 40-byte header or sit inside a larger one.
    uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    // A palette, when there is one, follows the info header.
    size_t paletteOffset = kFileHeaderBytes + infoSize;
    if (bitCount == 32 && compression == kBiBitfields) {
        // The masks sit at offset 54, right after the first 40 bytes of the info header. For
        // larger headers they lie inside it, so only a 40-byte header moves the palette offset on
        // by 12.
        const size_t maskOffset = kFileHeaderBytes + 40;
        if (maskOffset + 12 > data.size())
            return false;
        for (int i = 0; i < 3; ++i)
            masks[i] = data.u32le(maskOffset + 4 * i);
        if (infoSize == 40)
            paletteOffset += 12;
    } else if (compression != kBiRgb) {
        return false;
    }

    // Zeroed, so pixel indices past the colours the file lists read as black. Any byte value
    // 0..255 stays inside the 256 entries.
    uint32_t palette[256] = {};
    if (bitCount == 8) {
        // A colour count of 0 means a full table of 256 entries.
        const uint32_t entries = colorsUsed == 0 ? 256 : colorsUsed;
        if (entries > 256)
            return false;
        // The 4ull keeps 4 * entries in 64 bits.
        const auto table = data.sub(paletteOffset, 4ull * entries);
        if (!table)
            return false;
        for (uint32_t i = 0; i < entries; ++i) // entries are blue, green, red, reserved
            palette[i] = rgb(table->u8(4 * i + 2), table->u8(4 * i + 1), table->u8(4 * i));
    } else if (bitCount != 24 && bitCount != 32) {
        return false;
    }

    // At 32 bits, every channel mask must pass maskShape before any pixel is read.
    int shifts[3] = {}, bits[3] = {};
    if (bitCount == 32)
        for (int i = 0; i < 3; ++i)
            if (!maskShape(masks[i], shifts[i], bits[i]))
                return false;

    // Rows are padded to multiples of 4 bytes. For width 3 at 24 bits, the stride is (72+31)/32*4
    // = 12 bytes, and the last row needs only (72+7)/8 = 9 bytes.
    const uint64_t stride = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    // The last row need not be padded.
    const uint64_t lastRow = (static_cast<uint64_t>(width) * bitCount + 7) / 8;
    // The pixel data may not start inside the headers.
    if (pixelOffset < kFileHeaderBytes + infoSize)
        return false;
    // The data must hold height - 1 full strides plus one unpadded last row.
    const auto pixels = data.sub(pixelOffset, stride * (static_cast<uint64_t>(height) - 1) + lastRow);
    if (!pixels)
        return false;

    out.reset(width, height);
    for (int32_t y = 0; y < height; ++y) {
        // Bottom-up files store the lowest row first, so output row y reads source row height - 1
        // - y.
        const int32_t sourceRow = topDown ? y : height - 1 - y;
        const uint8_t *src = pixels->data() + static_cast<size_t>(sourceRow) * stride;
        uint32_t *dst = out.row(y);
        switch (bitCount) {
        case 8:
            for (int32_t x = 0; x < width; ++x)
                dst[x] = palette[src[x]];
            break;
        case 24:
            for (int32_t x = 0; x < width; ++x, src += 3)
                dst[x] = rgb(src[2], src[1], src[0]);
            break;
        default:
            for (int32_t x = 0; x < width; ++x, src += 4) {
                // Assembles the little-endian 32-bit word. Each channel is then masked, shifted
                // down and scaled, with masks in red, green, blue order.
                const uint32_t v = static_cast<uint32_t>(src[0] | src[1] << 8 | src[2] << 16) |
                                   static_cast<uint32_t>(src[3]) << 24;
                uint32_t c[3];
                for (int i = 0; i < 3; ++i)
                    c[i] = expandChannel((v & masks[i]) >> shifts[i], bits[i]);
                dst[x] = rgb(c[0], c[1], c[2]);
            }
            break;
        }
    }
    return true;
}

} // namespace dova
