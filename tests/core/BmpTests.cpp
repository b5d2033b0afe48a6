// The BMP reader: depths, row orders, channel masks, and the headers it must refuse.
#include "CardsetWriters.h"
#include "formats/Bmp.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using writers::BmpLayout;
using writers::Bytes;
using writers::Picture;

// Wraps a byte vector's data and size so decoders can take test buffers directly.
dova::ByteView view(const Bytes &bytes) { return dova::ByteView(bytes.data(), bytes.size()); }

// A picture of twelve colours, few enough for an 8-bit palette.
Picture patchwork(int32_t width, int32_t height)
{
    Picture p = writers::solidPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // k runs from 0 to 11, giving twelve colours. For example, x = 1 and y = 1 give k = (3
            // + 5) % 12 = 8, which is rgb(160, 95, 59).
            const uint32_t k = static_cast<uint32_t>(x * 3 + y * 5) % 12;
            p.set(x, y, writers::rgb(k * 20, 255 - k * 20, k * 7 + 3));
        }
    return p;
}

::testing::AssertionResult samePixels(const dova::Image &image, const Picture &picture, int tolerance = 0)
{
    // Sizes are checked before any pixel, so the loops below never index outside the image.
    if (image.width != picture.width || image.height != picture.height)
        return ::testing::AssertionFailure() << "size " << image.width << " x " << image.height << ", expected "
                                             << picture.width << " x " << picture.height;
    for (int32_t y = 0; y < picture.height; ++y)
        for (int32_t x = 0; x < picture.width; ++x)
            for (int shift = 0; shift <= 16; shift += 8) {
                const int got = image.at(x, y) >> shift & 0xFF, want = picture.at(x, y) >> shift & 0xFF;
                if (std::abs(got - want) > tolerance)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                         << image.at(x, y) << ", expected " << picture.at(x, y);
            }
    return ::testing::AssertionSuccess();
}

TEST(BmpReader, ReadsEveryDepthInBothRowOrders)
{
    struct Size {
        int32_t width, height;
    } sizes[] = {{1, 1}, {4, 3}, {13, 7}, {88, 130}}; // 13 leaves padding at every depth but 32
    for (const int bitCount : {8, 24, 32})
        for (const bool topDown : {false, true})
            for (const Size &s : sizes) {
                SCOPED_TRACE(std::to_string(bitCount) + " bits, " + (topDown ? "top-down, " : "bottom-up, ") +
                             std::to_string(s.width) + " x " + std::to_string(s.height));
                // Only the 8-bit encoding uses patchwork, whose twelve colours fit a palette.
                const Picture picture = bitCount == 8 ? patchwork(s.width, s.height)
                                                      : writers::cardPicture(s.width, s.height, s.width);
                dova::Image image;
                ASSERT_TRUE(dova::decodeBmp(view(writers::encodeBmp(picture, bitCount, topDown)), image));
                EXPECT_TRUE(samePixels(image, picture));
            }
}

TEST(BmpReader, EightBitPaletteShorterThan256)
{
    BmpLayout layout;
    layout.bitCount = 8;
    layout.paletteEntries = 16;
    const Picture picture = patchwork(9, 5);
    Bytes bytes = writers::writeBmp(picture, layout);
    // Offset 46 is the 14-byte file header plus 32 bytes into the information header.
    ASSERT_EQ(bytes[46], 16); // biClrUsed
    dova::Image image;
    ASSERT_TRUE(dova::decodeBmp(view(bytes), image));
    EXPECT_TRUE(samePixels(image, picture));

    // An index past the palette's end reads as black.
    bytes[bytes.size() - 12] = 200; // a pixel of the top row (stored last, 12 bytes a row)
    ASSERT_TRUE(dova::decodeBmp(view(bytes), image));
    EXPECT_EQ(image.at(0, 0), 0u);
}

TEST(BmpReader, ThirtyTwoBitChannelMasks)
{
    using Masks = std::array<uint32_t, 3>;
    struct Case {
        const char *name;
        std::optional<Masks> masks;
        uint32_t infoSize;
        // The tolerance covers precision lost by narrow masks. Two bits of blue leave four levels
        // about 85 apart, hence 43.
        int tolerance;
    } cases[] = {
        {"usual masks", Masks{0xFF0000, 0xFF00, 0xFF}, 40, 0},
        {"red in the low byte", Masks{0xFF, 0xFF00, 0xFF0000}, 40, 0},
        {"channels in the top three bytes", Masks{0xFF000000, 0xFF0000, 0xFF00}, 40, 0},
        {"five bits a channel", Masks{0x7C00, 0x3E0, 0x1F}, 40, 5},
        {"three bits of red and green, two of blue", Masks{0xE0, 0x1C, 0x03}, 40, 43},
        {"masks inside a 56-byte header", Masks{0xFF, 0xFF00, 0xFF0000}, 56, 0},
        {"masks inside a 108-byte header", Masks{0xFF00, 0xFF0000, 0xFF000000}, 108, 0},
        {"masks inside a 124-byte header", Masks{0xFF, 0xFF00, 0xFF0000}, 124, 0},
        {"no masks, 108-byte header", std::nullopt, 108, 0},
    };
    const Picture picture = writers::cardPicture(13, 7, 5);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BmpLayout layout;
        layout.bitCount = 32;
        layout.infoSize = c.infoSize;
        // With no masks in a 108-byte header, the reader must fall back to its own channel layout.
        layout.bitfields = c.masks;
        dova::Image image;
        ASSERT_TRUE(dova::decodeBmp(view(writers::writeBmp(picture, layout)), image));
        EXPECT_TRUE(samePixels(image, picture, c.tolerance));
    }
}

TEST(BmpReader, LastRowNeedsNoPadding)
{
    const Picture picture = writers::cardPicture(5, 3, 1); // 15 bytes a row, padded to 16
    Bytes bytes = writers::encodeBmp(picture, 24);
    // Dropping one byte removes only the last row's padding, and the picture still decodes.
    bytes.pop_back();
    dova::Image image;
    ASSERT_TRUE(dova::decodeBmp(view(bytes), image));
    EXPECT_TRUE(samePixels(image, picture));
    bytes.pop_back(); // now a pixel byte is missing
    EXPECT_FALSE(dova::decodeBmp(view(bytes), image));
}

TEST(BmpReader, RefusesMalformedOrUnsupportedHeaders)
{
    using Change = std::function<void(Bytes &)>;
    // Offsets in these cases: 10 is the pixel start, 14 the information header size, 18 the width,
    // 22 the height, 26 the planes, 28 the bits a pixel, 30 the compression and 46 the palette
    // entries. The masks of the 40-byte header lie at 54, 58 and 62.
    auto u32 = [](size_t offset, uint32_t value) {
        return Change([=](Bytes &b) { writers::putU32le(b, offset, value); });
    };
    auto u16 = [](size_t offset, uint16_t value) {
        return Change([=](Bytes &b) { writers::putU16le(b, offset, value); });
    };
    auto cutTo = [](size_t size) { return Change([=](Bytes &b) { b.resize(size); }); };

    // 4 x 3 pictures: 24-bit rows of 12 bytes need no padding, so the pixels end the file exactly.
    const Picture picture = patchwork(4, 3);
    const Bytes bmp24 = writers::encodeBmp(picture, 24);
    BmpLayout eight;
    eight.bitCount = 8;
    eight.paletteEntries = 16;
    const Bytes bmp8 = writers::writeBmp(picture, eight);
    BmpLayout masked;
    masked.bitCount = 32;
    // The masks follow the 40-byte information header at offsets 54, 58 and 62, which the mask
    // cases below overwrite.
    masked.bitfields = std::array<uint32_t, 3>{0xFF0000, 0xFF00, 0xFF};
    const Bytes bmp32 = writers::writeBmp(picture, masked);

    // Each case edits a fresh copy of its base file, so only that one change can cause the
    // refusal.
    struct Case {
        const char *name;
        const Bytes *base;
        Change change;
    } cases[] = {
        {"bad magic", &bmp24, [](Bytes &b) { b[1] = 'A'; }},
        {"lower-case magic", &bmp24, [](Bytes &b) { b[0] = 'b'; b[1] = 'm'; }},
        {"empty", &bmp24, cutTo(0)},
        {"file header only", &bmp24, cutTo(14)},
        {"cut inside the information header", &bmp24, cutTo(30)},
        {"information header of 12 bytes", &bmp24, u32(14, 12)},
        {"information header of 64 bytes", &bmp24, u32(14, 64)},
        {"information header past the end", &bmp24, u32(14, 124)},
        {"pixels start at the end", &bmp24, u32(10, static_cast<uint32_t>(bmp24.size()))},
        {"pixels start far past the end", &bmp24, u32(10, 0xFFFFFFF0)},
        {"pixels start inside the headers", &bmp24, u32(10, 40)},
        {"pixels one byte short", &bmp24, cutTo(bmp24.size() - 1)},
        {"width 0", &bmp24, u32(18, 0)},
        {"negative width", &bmp24, u32(18, static_cast<uint32_t>(-4))},
        {"width 2049", &bmp24, u32(18, 2049)},
        {"width INT32_MAX", &bmp24, u32(18, INT32_MAX)},
        {"height 0", &bmp24, u32(22, 0)},
        {"height 2049", &bmp24, u32(22, 2049)},
        {"height -2049", &bmp24, u32(22, static_cast<uint32_t>(-2049))},
        {"height INT32_MIN", &bmp24, u32(22, static_cast<uint32_t>(INT32_MIN))},
        {"2048 x 2048 without the pixels", &bmp24, [](Bytes &b) {
             // 2048 x 2048 is within the size limit that 2049 exceeds, so only the missing pixel
             // bytes can cause this refusal.
             writers::putU32le(b, 18, 2048);
             writers::putU32le(b, 22, 2048);
         }},
        {"no planes", &bmp24, u16(26, 0)},
        {"two planes", &bmp24, u16(26, 2)},
        {"16 bits", &bmp24, u16(28, 16)},
        {"1 bit", &bmp24, u16(28, 1)},
        {"4 bits", &bmp24, u16(28, 4)},
        {"0 bits", &bmp24, u16(28, 0)},
        {"48 bits", &bmp24, u16(28, 48)},
        {"RLE8 compression", &bmp8, u32(30, 1)},
        {"RLE4 compression", &bmp24, u32(30, 2)},
        {"JPEG compression", &bmp24, u32(30, 4)},
        {"PNG compression", &bmp24, u32(30, 5)},
        {"channel masks on 24 bits", &bmp24, u32(30, 3)},
        {"257 palette entries", &bmp8, u32(46, 257)},
        {"palette past the end", &bmp8, u32(46, 200)},
        {"a zero mask", &bmp32, u32(54, 0)},
        {"a mask of nine bits", &bmp32, u32(58, 0x1FF)},
        {"a mask with a gap", &bmp32, u32(62, 0xF0F0)},
        {"masks cut off", &bmp32, cutTo(60)},
    };
    // Each base file must decode unchanged first, or a refusal below would prove nothing about its
    // change.
    dova::Image image;
    ASSERT_TRUE(dova::decodeBmp(view(bmp24), image));
    ASSERT_TRUE(dova::decodeBmp(view(bmp8), image));
    ASSERT_TRUE(dova::decodeBmp(view(bmp32), image));
    for (const Case &c : cases) {
        Bytes bytes = *c.base;
        c.change(bytes);
        EXPECT_FALSE(dova::decodeBmp(view(bytes), image)) << c.name;
    }
}

} // namespace
