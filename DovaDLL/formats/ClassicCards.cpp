/*
 * Decodes the fixed 88 x 130 card records of PC and Amiga cardsets into Images. A PC record k
 * starts at PcHeader::kSize + k * recordBytes. It holds either one 15-bit colour word per pixel,
 * or a 256-entry table of colour words followed by one index byte per pixel. For an Amiga record,
 * the header gives the offset and size. decodeAmigaRecord gathers each row's 11-byte bitplanes
 * into one value per pixel. amigaRowToPixels then maps those values to colours, through the
 * palette or by HAM steps that change one channel of the pixel to the left.
 */
#include "ClassicCards.h"

namespace dova {

bool decodePcRecord(ByteView file, const PcHeader &header, int32_t k, Image &out)
{
    const size_t recordBytes = header.recordBytes();
    // The 64-bit product keeps k * recordBytes from overflowing. For k = 2, the record starts at
    // kSize + 2 * recordBytes.
    const auto record = file.sub(PcHeader::kSize + static_cast<uint64_t>(k) * recordBytes, recordBytes);
    if (!record)
        return false;
    out.reset(kClassicWidth, kClassicHeight);
    // Pixel data starts 4 bytes into the record.
    const uint8_t *p = record->data() + 4;
    if (header.direct()) {
        // Direct colour: two little-endian bytes per pixel, for 88 * 130 = 11440 pixels, top row
        // first.
        for (size_t i = 0; i < out.pixels.size(); ++i, p += 2)
            out.pixels[i] = pixelFromColorWord(static_cast<uint16_t>(p[0] | p[1] << 8));
    } else {
        uint32_t palette[256];
        // Palette mode: 256 two-byte colour words, then one index byte per pixel.
        for (int i = 0; i < 256; ++i, p += 2)
            palette[i] = pixelFromColorWord(static_cast<uint16_t>(p[0] | p[1] << 8));
        for (size_t i = 0; i < out.pixels.size(); ++i)
            out.pixels[i] = palette[p[i]];
    }
    return true;
}

void amigaRowToPixels(const uint8_t values[kClassicWidth], const AmigaHeader &header,
                      const std::array<uint32_t, 256> &palette, uint32_t *out)
{
    // At the start of each row, the running colour that HAM steps change is palette entry 0.
    uint32_t red = palette[0] >> 16 & 0xFF, green = palette[0] >> 8 & 0xFF, blue = palette[0] & 0xFF;
    const bool ham = header.ham();
    const int32_t depth = header.planes();
    for (int x = 0; x < kClassicWidth; ++x) {
        const uint32_t p = values[x];
        uint32_t control = 0, modify = 0;
        if (!ham) {
            control = 0;
        } else if (depth == 8) {
            control = p >> 6 & 3;
            modify = (p & 63) * 4;
        } else {
            // Other HAM depths: bits 4-5 choose the action, and the low four bits, times 16, give
            // 0..240. p = 0x2A gives control 2 and modify 160, so red becomes 160.
            control = p >> 4 & 3;
            modify = (p & 15) * 16;
        }
        // Without HAM, every value is a palette index. With HAM at depth 6 or 8, control 0 is one
        // too.
        if (control == 0 && (!ham || depth == 6 || depth == 8)) {
            const uint32_t c = palette[p];
            red = c >> 16 & 0xFF;
            green = c >> 8 & 0xFF;
            blue = c & 0xFF;
        } else if (control == 0 || control == 1) {
            blue = modify; // with HAM at depths other than 6 and 8 there is no palette case
        } else if (control == 2) {
            red = modify;
        } else {
            green = modify;
        }
        out[x] = rgb(red, green, blue);
    }
}

bool decodeAmigaRecord(ByteView file, const AmigaHeader &header, const std::array<uint32_t, 256> &palette,
                       int32_t k, Image &out)
{
    const size_t rowBytes = header.rowBytes();
    // recordOffset and decodedRecordBytes come from the header, and the whole record must lie
    // inside the file.
    const auto record = file.sub(header.recordOffset(k), header.decodedRecordBytes());
    if (!record)
        return false;
    out.reset(kClassicWidth, kClassicHeight);
    const int32_t planes = header.planes();
    uint8_t values[kClassicWidth];
    for (int y = 0; y < kClassicHeight; ++y) {
        const uint8_t *rowData = record->data() + static_cast<size_t>(y) * rowBytes;
        // Values are cleared each row because the planes only OR bits in.
        for (int x = 0; x < kClassicWidth; ++x)
            values[x] = 0;
        for (int j = 0; j < planes; ++j) {
            // Plane j of the row starts at 11 * j: 11 bytes give 88 bits, one per pixel.
            const uint8_t *plane = rowData + 11 * j;
            for (int b = 0; b < 11; ++b)
                for (int n = 7; n >= 0; --n)
                    if (plane[b] >> n & 1)
                        values[8 * b + (7 - n)] |= static_cast<uint8_t>(1u << j);
        }
        amigaRowToPixels(values, header, palette, out.row(y));
    }
    return true;
}

} // namespace dova
