// The bilinear stretch that fits pictures into 88 x 130 cells.
#include "sheet/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fills every pixel of a fresh image with one value, so any change in the stretched output comes
// from the resampling alone.
dova::Image solid(int32_t width, int32_t height, uint32_t pixel)
{
    dova::Image image(width, height);
    for (auto &p : image.pixels)
        p = pixel;
    return image;
}

// Returns the byte at the given shift: 16 gives the 0xFF0000 byte, 8 the middle byte and 0 the
// lowest.
int channel(uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

TEST(Stretch, OneColourStaysThatColour)
{
    struct Size {
        int32_t width, height;
    } sources[] = {{176, 260}, {88, 130}, {50, 30}, {1, 1}, {300, 7}, {2048, 3}};
    // The sources cover enlarging, shrinking, the target size itself, a single pixel and extreme
    // aspect ratios; each must give exactly 88 × 130 pixels of the same value, with no rounding
    // drift.
    for (const Size &s : sources) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        dova::Image out;
        dova::stretchBilinear(solid(s.width, s.height, 0x00C86432), 88, 130, out);
        ASSERT_EQ(out.width, 88);
        ASSERT_EQ(out.height, 130);
        for (uint32_t p : out.pixels)
            ASSERT_EQ(p, 0x00C86432u);
    }
}

TEST(Stretch, SameSizeKeepsEveryPixel)
{
    dova::Image source(88, 130);
    for (size_t i = 0; i < source.pixels.size(); ++i)
        source.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    dova::Image out;
    dova::stretchBilinear(source, 88, 130, out);
    EXPECT_EQ(out.pixels, source.pixels);
}

// Halving each side puts every output pixel midway between four source pixels.
TEST(Stretch, HalvingAveragesEachBlockOfFour)
{
    dova::Image source(176, 260);
    for (int32_t y = 0; y < 260; ++y)
        for (int32_t x = 0; x < 176; ++x)
            source.row(y)[x] = static_cast<uint32_t>((x * 37 + y * 11) % 256) << 16 |
                               static_cast<uint32_t>((x * 5 + y * 61) % 256) << 8 |
                               static_cast<uint32_t>((x ^ y) & 0xFF);
    dova::Image out;
    dova::stretchBilinear(source, 88, 130, out);
    for (int32_t y = 0; y < 130; ++y)
        for (int32_t x = 0; x < 88; ++x)
            for (const int shift : {0, 8, 16}) {
                const int sum = channel(source.at(2 * x, 2 * y), shift) + channel(source.at(2 * x + 1, 2 * y), shift) +
                                channel(source.at(2 * x, 2 * y + 1), shift) +
                                channel(source.at(2 * x + 1, 2 * y + 1), shift);
                const double mean = sum / 4.0;
                // A mean ending in .5 may round either way, so a distance of 0.5 is allowed.
                ASSERT_LE(std::abs(channel(out.at(x, y), shift) - mean), 0.5)
                    << "pixel (" << x << ", " << y << "), shift " << shift;
            }
}

TEST(Stretch, HalvingARowAveragesPairs)
{
    dova::Image source(4, 1);
    // Pair one, 0x000000 and 0xFF0000, has a red mean of 127.5; pair two averages 0x10/0x30,
    // 0x20/0x40 and 0x30/0x50 exactly to 0x203040.
    source.pixels = {0x000000, 0xFF0000, 0x102030, 0x304050};
    dova::Image out;
    dova::stretchBilinear(source, 2, 1, out);
    ASSERT_EQ(out.pixels.size(), 2u);
    EXPECT_NEAR(channel(out.pixels[0], 16), 127.5, 0.5);
    EXPECT_EQ(channel(out.pixels[0], 8), 0);
    EXPECT_EQ(out.pixels[1], 0x203040u);
}

} // namespace
