// The JPEG encoder takes 32-bit pictures as they lie in memory, also pictures that only look into a
// larger one (the editor's cards on its strip): the stream is the one their 24-bit copy gives.
#include "PictureCodecs.h"
#include "CardsetPictures.h"

#include <gtest/gtest.h>

namespace {

TEST(JpegInput, ThirtyTwoBitPicturesGiveTheStreamOfTheir24BitCopy)
{
    const QImage wide = cardsetfiletest::patternPicture(300, 270, 3).convertToFormat(QImage::Format_RGB32);
    // A card inside the wide picture, seen in place: rows 301 x 4 bytes apart.
    const QImage view(wide.constScanLine(5) + 7 * 4, 176, 260, wide.bytesPerLine(), QImage::Format_RGB32);
    const QImage copy = wide.copy(7, 5, 176, 260);
    for (const int quality : {40, 95}) {
        const QByteArray stream = cardsetfile::encodeJpeg(view, quality);
        ASSERT_FALSE(stream.isEmpty());
        EXPECT_EQ(stream, cardsetfile::encodeJpeg(copy.convertToFormat(QImage::Format_RGB888), quality)) << quality;
        EXPECT_EQ(stream, cardsetfile::encodeJpeg(copy, quality)) << quality;
        QByteArray reused = QByteArray(100000, 'x');
        ASSERT_TRUE(cardsetfile::encodeJpegInto(view, quality, reused));
        EXPECT_EQ(reused, stream) << "the old bytes are gone";
    }
    QByteArray none("old");
    EXPECT_FALSE(cardsetfile::encodeJpegInto(QImage(), 90, none));
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
