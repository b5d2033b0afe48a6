// Opening picture files: told by their bytes whatever their names say, JPEG through libjpeg in every
// colour space, transparency on white, the 100-megapixel bound checked from the header before any
// pixel is decoded, and damaged or unusual files refused with a reason instead of a crash.
#include "PictureDecoder.h"
#include "PictureFiles.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace deckwerk {
namespace {

using test::Near;
using test::Pattern;

// Smooth enough for JPEG to keep close to it at quality 100.
QImage Gradient(QSize size)
{
    // Red rises with x and green with y while blue stays at 128. Integer division keeps every
    // channel below 255: for width 40, x = 39 gives 39 * 255 / 40 = 248.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    return image;
}

// Each test gets its own QTemporaryDir, so the files a test writes are removed when the fixture is
// destroyed and never meet another test's files.
class PictureFilesTest : public ::testing::Test {
protected:
    // Returns the full path so that a call can sit directly inside ReadPicture. WriteFile fails
    // through gtest assertions, which end only WriteFile, so a failed write shows as a test
    // failure while this test carries on.
    QString Write(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(dir_.path()).filePath(name);
        test::WriteFile(path, bytes);
        return path;
    }
    QTemporaryDir dir_;
};

// The name and the bytes disagree in most cases, so a pass shows the kind was taken from the
// content. JPEG is lossy even at quality 100, so it gets a tolerance of 4; BMP, PNG and GIF must
// match exactly.
TEST_F(PictureFilesTest, EveryKindOpensWhateverItsNameSays)
{
    const QImage gradient = Gradient({40, 30});
    const QImage pattern = Pattern({23, 17}, 3);
    struct Case {
        const char *name;
        QByteArray bytes;
        QImage expected;
        int tolerance;
    };
    const Case cases[] = {
        {"photo.jpg", test::JpegBytes(gradient), gradient, 4},
        {"photo.jpeg", test::JpegBytes(gradient), gradient, 4},
        {"photo.JPG", test::JpegBytes(gradient), gradient, 4},
        {"really-a-jpeg.bmp", test::JpegBytes(gradient), gradient, 4},
        {"really-a-jpeg.gif", test::JpegBytes(gradient), gradient, 4},
        {"picture.bmp", test::BmpBytes(pattern), pattern, 0},
        {"really-a-bmp.jpg", test::BmpBytes(pattern), pattern, 0},
        {"picture.png", test::PngBytes(pattern), pattern, 0},
        {"really-a-png.jpeg", test::PngBytes(pattern), pattern, 0},
        {"dot.gif", test::OnePixelGif(qRgb(200, 30, 60)), test::Flat({1, 1}, qRgb(200, 30, 60)), 0},
        {"really-a-gif.jpg", test::OnePixelGif(qRgb(200, 30, 60)), test::Flat({1, 1}, qRgb(200, 30, 60)), 0},
        {"no-extension", test::PngBytes(pattern), pattern, 0},
    };
    for (const Case &c : cases) {
        // Every kind, however it is stored, must come back as RGB32, which is the form the rest of
        // the editor is compared against here.
        const common::Result<QImage> read = ReadPicture(Write(c.name, c.bytes));
        ASSERT_TRUE(read.Ok()) << c.name << ": " << read.Reason().toStdString();
        EXPECT_EQ(read->format(), QImage::Format_RGB32) << c.name;
        EXPECT_TRUE(Near(*read, c.expected, c.tolerance)) << c.name;
    }
}

TEST_F(PictureFilesTest, JpegInGreyAndInAdobeCmykDecodesToRgb)
{
    // Converting to Grayscale8 before encoding yields a one-channel JPEG, which exercises the grey
    // decoding path rather than RGB.
    const QImage grey = Gradient({32, 16}).convertToFormat(QImage::Format_Grayscale8);
    const common::Result<QImage> fromGrey = DecodePicture(test::JpegBytes(grey));
    ASSERT_TRUE(fromGrey.Ok()) << fromGrey.Reason().toStdString();
    EXPECT_TRUE(Near(*fromGrey, grey.convertToFormat(QImage::Format_RGB32), 3));
    // The pixel taken from the grey decoding path must be fully opaque.
    EXPECT_EQ(qAlpha(fromGrey->pixel(5, 5)), 255);

    // Inverted inks: C, M, Y, K of 255 are no ink. Full K with no C leaves red at 255.
    struct Case {
        uint32_t inks; // K C M Y as 0xKKCCMMYY
        QRgb expected;
    };
    // For example, 0xFF00FFFF has K = 0xFF, which is no black, and C = 0x00, which is full cyan.
    // Only red drops, to 0, so the expected colour is (0, 255, 255).
    for (const Case &c :
         {Case{0xFFFFFFFF, qRgb(255, 255, 255)}, Case{0xFF00FFFF, qRgb(0, 255, 255)},
          Case{0xFFFF00FF, qRgb(255, 0, 255)}, Case{0x00FFFFFF, qRgb(0, 0, 0)}, Case{0xFFFFFF00, qRgb(255, 255, 0)}}) {
        const common::Result<QImage> read = DecodePicture(test::CmykJpegBytes(16, 8, c.inks));
        ASSERT_TRUE(read.Ok()) << std::hex << c.inks << ": " << read.Reason().toStdString();
        ASSERT_EQ(read->size(), QSize(16, 8));
        EXPECT_TRUE(Near(*read, test::Flat({16, 8}, c.expected), 2)) << std::hex << c.inks;
    }
}

// A fully transparent 4 x 2 picture with one opaque pixel. The transparent pixels must come out
// white rather than black, while the opaque one keeps its exact colour.
TEST_F(PictureFilesTest, TransparentPartsOfAPictureShowWhite)
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(10, 120, 30, 255));
    const common::Result<QImage> read = DecodePicture(test::PngBytes(picture));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read->format(), QImage::Format_RGB32);
    EXPECT_EQ(read->pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(read->pixel(1, 0), qRgb(10, 120, 30));
}

// The limit is inclusive: 10000 x 10000 = 100,000,000 is allowed, and 10001 x 10000 = 100,010,000
// is refused. Zero or negative sides are refused. 2^32 x 2^32 = 2^64 does not fit in int64_t, yet
// the test still requires a refusal.
TEST(PictureSize, TheBoundIsOneHundredMegapixels)
{
    struct Case {
        int64_t width, height;
        bool allowed;
    };
    for (const Case &c :
         {Case{10000, 10000, true}, Case{10001, 10000, false}, Case{100'000'000, 1, true}, Case{1, 100'000'001, false},
          Case{0, 5, false}, Case{5, -1, false}, Case{1, 1, true}, Case{int64_t{1} << 32, int64_t{1} << 32, false}})
        EXPECT_EQ(PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
}

// The declared sizes are 200, 600 and about 4,295 megapixels, and 100,000,001 x 1. The top-down
// BMP stores its height as -10000, so the bound must apply to its magnitude, 10001 x 10000. The
// 2-second limit shows the refusal came from the header and not from a decode.
TEST_F(PictureFilesTest, APictureAboveTheBoundIsRefusedFromItsHeaderAlone)
{
    // Each file is small: only its header claims the size. Decoding it would take gigabytes.
    const QImage small = Gradient({16, 16});
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"huge.jpg", test::WithJpegSize(test::JpegBytes(small), 20000, 10000)},
        {"huge.bmp", test::WithBmpSize(test::BmpBytes(small), 30000, 20000)},
        {"huge.gif", test::WithGifSize(test::OnePixelGif(qRgb(1, 2, 3)), 65535, 65535)},
        {"huge.png", test::WithPngSize(test::PngBytes(small), 100'000'001, 1)},
        {"top-down.bmp", test::WithBmpSize(test::BmpBytes(small), 10001, -10000)},
    };
    for (const Case &c : cases) {
        QElapsedTimer timer;
        timer.start();
        const common::Result<QImage> read = ReadPicture(Write(c.name, c.bytes));
        ASSERT_FALSE(read.Ok()) << c.name;
        // Both phrases are required so that the message states the limit, not only that the file
        // was refused.
        EXPECT_TRUE(read.Reason().contains("too large")) << c.name << ": " << read.Reason().toStdString();
        EXPECT_TRUE(read.Reason().contains("100 megapixels")) << c.name;
        EXPECT_LT(timer.elapsed(), 2000) << c.name << ": refused before decoding";
    }
}

TEST_F(PictureFilesTest, DamagedUnknownAndNonFilesAreRefusedWithAReason)
{
    const QByteArray jpeg = test::JpegBytes(Gradient({64, 48}));
    const QByteArray bmp = test::BmpBytes(Pattern({9, 7}, 1));
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *reason;
    };
    // Each reason is a substring of the expected message. The truncated files must name their
    // kind, and unrecognised bytes get a generic reason.
    const Case cases[] = {
        {"empty.jpg", QByteArray(), "empty"},
        {"text.jpg", QByteArray("not a picture at all"), "no picture the editor reads"},
        {"jpeg-header-only.jpg", jpeg.left(20), "JPEG"},
        {"bmp-without-rows.bmp", bmp.left(60), "BMP"},
        {"png-cut.png", test::PngBytes(Pattern({30, 30}, 2)).left(40), "PNG"},
    };
    for (const Case &c : cases) {
        const common::Result<QImage> read = ReadPicture(Write(c.name, c.bytes));
        ASSERT_FALSE(read.Ok()) << c.name;
        EXPECT_TRUE(read.Reason().contains(c.reason)) << c.name << ": " << read.Reason().toStdString();
    }
    // A missing file only has to fail; no particular reason is required.
    EXPECT_FALSE(ReadPicture(QDir(dir_.path()).filePath("missing.jpg")).Ok());
    const common::Result<QImage> folder = ReadPicture(dir_.path());
    ASSERT_FALSE(folder.Ok());
    EXPECT_TRUE(folder.Reason().contains("folder")) << folder.Reason().toStdString();
    const QString fifo = QDir(dir_.path()).filePath("pipe.jpg");
    // mkfifo is POSIX, so this case needs a POSIX system. The ".jpg" name means only the file's
    // type can lead to the refusal.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const common::Result<QImage> pipe = ReadPicture(fifo); // would block forever if opened as a file
    ASSERT_FALSE(pipe.Ok());
    EXPECT_TRUE(pipe.Reason().contains("pipe")) << pipe.Reason().toStdString();
}

// A JPEG needs three bytes, so the two-byte prefix stays Unknown. A GIF needs one of the two known
// versions, so "GIF88a" fails. "BM" alone is enough for a BMP, and empty input is Unknown.
TEST(PictureKinds, AreToldByTheFirstBytes)
{
    EXPECT_EQ(PictureKindOf(QByteArray("\xFF\xD8\xFF\xE0", 4)), PictureKind::Jpeg);
    EXPECT_EQ(PictureKindOf(QByteArray("\x89PNG\r\n\x1A\n", 8)), PictureKind::Png);
    EXPECT_EQ(PictureKindOf("GIF89a"), PictureKind::Gif);
    EXPECT_EQ(PictureKindOf("GIF87a"), PictureKind::Gif);
    EXPECT_EQ(PictureKindOf("BM"), PictureKind::Bmp);
    EXPECT_EQ(PictureKindOf("GIF88a"), PictureKind::Unknown);
    EXPECT_EQ(PictureKindOf(QByteArray("\xFF\xD8", 2)), PictureKind::Unknown);
    EXPECT_EQ(PictureKindOf(""), PictureKind::Unknown);
}

} // namespace
} // namespace deckwerk
