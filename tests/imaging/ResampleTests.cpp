// The bilinear resampler the game scales its cards with: pixel centres onto pixel centres, each
// channel blended and rounded once, any 24-bit picture in.
#include "Resample.h"

#include <gtest/gtest.h>

#include <QImage>

#include <initializer_list>
#include <vector>

using imaging::ResampleBilinear;
using imaging::ResampleBilinearPart;

namespace {

// A picture one pixel high, made from the given colours. The alpha byte is forced to opaque so
// that colours can be written as plain 0xRRGGBB.
QImage Strip(std::initializer_list<QRgb> pixels, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(static_cast<int>(pixels.size()), 1, format);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p | 0xFF000000u);
    return image;
}

// Reads row by row from the top, with the alpha byte masked off so only the colour channels are
// compared.
std::vector<QRgb> Pixels(const QImage &image)
{
    std::vector<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y) & 0xFFFFFFu);
    return pixels;
}

TEST(Resample, AtItsOwnSizeAPictureComesBackUnchanged)
{
    QImage picture(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgb(x * 50, y * 100, (x * 37 + y * 11) % 256));
    // At the same size in and out, every pixel centre maps onto itself, so nothing is blended.
    const QImage same = ResampleBilinear(picture, 5, 3);
    EXPECT_EQ(same.format(), QImage::Format_RGB32);
    EXPECT_EQ(Pixels(same), Pixels(picture));
}

TEST(Resample, InterpolatesEachChannelBetweenPixelCentres)
{
    // Halving 4 pixels to 2 puts each output centre midway between two inputs, so red is (0 + 100)
    // / 2 = 50 (0x32) and (200 + 250) / 2 = 225 (0xE1).
    EXPECT_EQ(Pixels(ResampleBilinear(Strip({0x000000, 0x640000, 0xC80000, 0xFA0000}), 2, 1)),
              (std::vector<QRgb>{0x320000, 0xE10000}))
        << "halving averages neighbours";
    // Going from 2 pixels to 4, the inner centres fall a quarter of the way in. That gives 0.75 ×
    // 200 = 150 (0x96) and 0.25 × 200 = 50 (0x32) for blue and green, and the reverse for the next
    // pixel.
    EXPECT_EQ(Pixels(ResampleBilinear(Strip({0x0000C8, 0x00C800}), 4, 1)),
              (std::vector<QRgb>{0x0000C8, 0x003296, 0x009632, 0x00C800}))
        << "doubling: the edges keep their pixels, the middle blends 3 : 1";
    // RGB888 is a 24-bit format other than RGB32, used here to check that such pictures are
    // accepted too.
    QImage column(1, 2, QImage::Format_RGB888);
    column.setPixel(0, 0, qRgb(0, 0, 0));
    column.setPixel(0, 1, qRgb(100, 200, 40));
    const QImage tall = ResampleBilinear(column, 1, 4);
    EXPECT_EQ(tall.format(), QImage::Format_RGB32) << "any 24-bit picture comes out as RGB32";
    // The inner rows sit a quarter and three quarters of the way between the two pixels. 0.25 ×
    // (100, 200, 40) = (25, 50, 10), which is 0x19320A, and three quarters gives (75, 150, 30).
    EXPECT_EQ(Pixels(tall), (std::vector<QRgb>{0x000000, 0x19320A, 0x4B961E, 0x64C828}));
}

TEST(Resample, APartIsExactlyThatPartOfTheWholeResampling)
{
    QImage picture(13, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            picture.setPixel(x, y, qRgb(x * 19, y * 27, (x * y * 7) % 256));
    struct Case {
        int width, height;
        QRect part;
    };
    // The whole result, an inner part, a tall part, a part at the picture's own size, and the last
    // single pixel of an enlargement.
    for (const Case &c :
         {Case{40, 7, QRect(0, 0, 40, 7)}, Case{40, 7, QRect(17, 2, 11, 3)}, Case{5, 31, QRect(1, 20, 4, 11)},
          Case{13, 9, QRect(3, 3, 5, 5)}, Case{100, 100, QRect(99, 99, 1, 1)}}) {
        const QImage whole = ResampleBilinear(picture, c.width, c.height);
        EXPECT_EQ(Pixels(ResampleBilinearPart(picture, c.width, c.height, c.part)), Pixels(whole.copy(c.part)))
            << c.width << " x " << c.height << " at " << c.part.x() << ", " << c.part.y();
    }
    // A part reaching beyond the resampling is cut to it; one wholly beyond gives nothing.
    EXPECT_EQ(ResampleBilinearPart(picture, 20, 10, QRect(15, 5, 10, 10)).size(), QSize(5, 5));
    // A part that starts at x 20 lies wholly beyond a result 20 pixels wide.
    EXPECT_TRUE(ResampleBilinearPart(picture, 20, 10, QRect(20, 0, 4, 4)).isNull());
}

} // namespace
