// Cardsets written by cardsetfile, read back byte for byte and through DovaLoad and DovaInfo.
#include "CardsetFile.h"
#include "CardsetPictures.h"
#include "DovaDLL.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using cardsetfile::CardsetTexts;
using namespace cardsetfiletest;

// Messages the library raised during the current test, each as "caption: text". SetUp clears the
// list and TearDown expects it empty, so any message raised during a fixture test fails that test.
std::vector<std::string> gMessages;
// Handler passed to DovaSetMessageHandler; it ignores the window and records the message instead
// of showing it.
void recordMessage(DovaWindow, const char *text, const char *caption)
{
    gMessages.push_back(std::string(caption) + ": " + text);
}

// Sheet cell of entry i: the back in column 0 of row 14, the faces in sheet order from row 0, the
// extra pictures in row 13.
void cellOf(int i, int &column, int &row)
{
    // Entry 0 is the back and goes to column 0, row 14. Entries 1 to 52 fill rows 0 to 12, four to
    // a row: entry 5 gives (5 - 1) % 4 = 0 and (5 - 1) / 4 = 1, so column 0, row 1. Entries 53 to
    // 56 land in row 13, in columns 0 to 3.
    column = i == 0 ? 0 : (i - 1) % 4;
    row = i == 0 ? 14 : (i - 1) / 4;
}

// Each test gets a fresh temporary directory, and a message handler installed for the length of
// the test.
class CardsetFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        gMessages.clear();
        DovaSetMessageHandler(recordMessage);
    }
    void TearDown() override
    {
        // The handler is removed before the check. gMessages.front() sits in the streamed failure
        // message, which gtest evaluates only when the expectation fails, so it is never read
        // while the list is empty.
        DovaSetMessageHandler(nullptr);
        EXPECT_TRUE(gMessages.empty()) << gMessages.front();
    }

    QString path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString &file)
    {
        QFile f(file);
        // A file that cannot be opened yields an empty array, so later size and content checks
        // fail instead of reading out of range.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Loads `file` at full size (mode 1) and hands back the sheet's pixels (0x00RRGGBB).
    SheetInfo load(const QString &file, std::vector<uint32_t> &pixels, int32_t &width, int32_t &height)
    {
        // The sizes are zeroed before the check, so a failed load leaves them at 0 and the
        // callers' ASSERT_EQ on the sheet size fails.
        const SheetInfo info = DovaLoad(nullptr, file.toLocal8Bit().constData(), 0x804010, 1);
        width = height = 0;
        if (info.Bitmap != 0) {
            EXPECT_NE(DovaBitmapSize(info.Bitmap, &width, &height), 0);
            const uint32_t *p = DovaBitmapPixels(info.Bitmap);
            // The pixels are copied out before DovaFree, so the test works on its own copy once
            // the bitmap is released.
            pixels.assign(p, p + static_cast<size_t>(width) * height);
            DovaFree(info.Bitmap);
        }
        return info;
    }

    // QTemporaryDir removes itself and its contents when the fixture is destroyed, so each test
    // starts without files from earlier tests.
    QTemporaryDir dir_;
};

// 176-wide cards become JPEG entries: each a length word and a stream, the lengths adding up to
// the file; the library places every picture in its cell.
TEST_F(CardsetFileTest, JpegCardsetReadsBackInEveryCell)
{
    constexpr int W = 176, H = 260;
    std::vector<QImage> cards;
    for (int k = 0; k < cardsetfile::kEntryCount; ++k)
        cards.push_back(blockPicture(W, H, k));
    const common::Status written = cardsetfile::writePcDvp(path("deck.dvp"), cards, sampleTexts(), 90);
    ASSERT_TRUE(written.Ok()) << written.Reason().toStdString();

    const QByteArray bytes = contents(path("deck.dvp"));
    ASSERT_GT(bytes.size(), cardsetfile::kHeaderBytes);
    EXPECT_EQ(std::memcmp(bytes.constData(), "PCDVP\0\0\0", 8), 0);
    // JPEG entries vary in length, so the fixed entry size is 0. DataBytes counts everything after
    // the 1104-byte header.
    EXPECT_EQ(readU32(bytes, 8), 0u) << "FixedCardBytes";
    EXPECT_EQ(readU32(bytes, 12), static_cast<uint32_t>(bytes.size() - 1104)) << "DataBytes";
    EXPECT_EQ(readU32(bytes, 16), 176u);
    EXPECT_EQ(readU32(bytes, 20), 260u);
    EXPECT_EQ(readU32(bytes, 24), 24u);
    EXPECT_EQ(readU32(bytes, 28), 57u);
    EXPECT_EQ(readU32(bytes, 32), 0u);
    // Each entry is a 4-byte length followed by that many bytes, and each stream must begin with
    // the JPEG start marker FF D8. The walk must end exactly at the file size.
    qsizetype at = 1104;
    for (int k = 0; k < 57; ++k) {
        ASSERT_LE(at + 4, bytes.size()) << "entry " << k;
        const uint32_t length = readU32(bytes, at);
        ASSERT_LE(at + 4 + static_cast<qsizetype>(length), bytes.size()) << "entry " << k;
        EXPECT_EQ(static_cast<uint8_t>(bytes[at + 4]), 0xFF) << "entry " << k << " starts a JPEG stream";
        EXPECT_EQ(static_cast<uint8_t>(bytes[at + 5]), 0xD8);
        at += 4 + length;
    }
    EXPECT_EQ(at, bytes.size()) << "nothing after the last entry";

    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
    const SheetInfo info = load(path("deck.dvp"), pixels, width, height);
    ASSERT_NE(info.Bitmap, 0u);
    EXPECT_EQ(info.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(info.CardWidth, W);
    EXPECT_EQ(info.CardHeight, H);
    EXPECT_EQ(info.CardCount, 57);
    ASSERT_EQ(width, 4 * W);
    ASSERT_EQ(height, 15 * H);
    for (int k = 0; k < 57; ++k) {
        int column = 0, row = 0;
        cellOf(k, column, row);
        // Cell origin on the sheet: entry 0 gives x0 = 0 and y0 = 14 * 260 = 3640.
        const int x0 = column * W, y0 = row * H;
        // Away from the block's edges, where JPEG rings.
        EXPECT_LE(channelDistance(pixels[static_cast<size_t>(y0 + 10) * width + x0 + 10], qRgb(0, 0, 0)), 8)
            << "picture " << k << ": the block, top-left";
        // The test expects colourOf(k) in both right-hand corners, within 8 by channelDistance, so
        // each picture must land in its own cell.
        EXPECT_LE(channelDistance(pixels[static_cast<size_t>(y0 + H - 10) * width + x0 + W - 10], colourOf(k)), 8)
            << "picture " << k << ": its colour, bottom-right";
        EXPECT_LE(channelDistance(pixels[static_cast<size_t>(y0 + 10) * width + x0 + W - 10], colourOf(k)), 8)
            << "picture " << k << ": its colour, top-right";
    }

    // DovaInfo reads the header texts back from the same file, and they must match what
    // sampleTexts supplied.
    const CardsetInfo about = DovaInfo(path("deck.dvp").toLocal8Bit().constData());
    EXPECT_EQ(about.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(about.CardCount, 57);
    EXPECT_STREQ(about.Creator, "A. Maker");
    EXPECT_STREQ(about.Mail, "maker@example.org");
    EXPECT_STREQ(about.Website, "https://example.org/cards");
    EXPECT_STREQ(about.Comment, "Test deck");
    EXPECT_STREQ(about.Category, "Normal");
    EXPECT_STREQ(about.Date, "1 May 2024");
}

// Other sizes become 24-bit BMP entries of one fixed size; the pixels come back exactly, so a
// swapped channel, a wrong row order or a shifted row shows.
TEST_F(CardsetFileTest, BmpCardsetReadsBackPixelForPixel)
{
    constexpr int W = 88, H = 130;
    std::vector<QImage> cards;
    for (int k = 0; k < cardsetfile::kEntryCount; ++k)
        cards.push_back(patternPicture(W, H, k));
    const common::Status written = cardsetfile::writePcDvp(path("deck.dvp"), cards, sampleTexts(), 90);
    ASSERT_TRUE(written.Ok()) << written.Reason().toStdString();

    const QByteArray bytes = contents(path("deck.dvp"));
    // Each BMP entry is 14 + 40 bytes of headers plus 88 * 3 = 264 bytes a row, which is a
    // multiple of four and needs no padding. Over 130 rows that gives 54 + 34,320 = 34,374.
    constexpr uint32_t kEntryBytes = 14 + 40 + 88 * 3 * 130; // 34,374
    EXPECT_EQ(readU32(bytes, 8), kEntryBytes) << "FixedCardBytes";
    EXPECT_EQ(readU32(bytes, 12), 57 * kEntryBytes) << "DataBytes";
    // 1104 + 57 * 34,374 = 1,960,422 bytes, with nothing after the last entry.
    EXPECT_EQ(bytes.size(), 1104 + 57 * static_cast<qsizetype>(kEntryBytes));
    EXPECT_EQ(readU32(bytes, 16), 88u);
    EXPECT_EQ(readU32(bytes, 20), 130u);
    EXPECT_EQ(readU32(bytes, 24), 24u);
    EXPECT_EQ(readU32(bytes, 28), 57u);
    // The first entry starts right after the header.
    EXPECT_EQ(bytes.mid(1104, 2), QByteArray("BM"));

    std::vector<uint32_t> pixels;
    int32_t width = 0, height = 0;
    const SheetInfo info = load(path("deck.dvp"), pixels, width, height);
    ASSERT_NE(info.Bitmap, 0u);
    EXPECT_EQ(info.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(info.CardWidth, W);
    EXPECT_EQ(info.CardHeight, H);
    ASSERT_EQ(width, 4 * W);
    ASSERT_EQ(height, 15 * H);
    for (int k = 0; k < 57; ++k) {
        int column = 0, row = 0;
        cellOf(k, column, row);
        int wrong = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                wrong += (pixels[static_cast<size_t>(row * H + y) * width + column * W + x] & 0xFFFFFF) !=
                         (cards[k].pixel(x, y) & 0xFFFFFF);
        EXPECT_EQ(wrong, 0) << "picture " << k;
    }
}

// Rows whose width is not a multiple of four bytes are padded; a second reader sees the same
// picture. Transparent pixels lie on white.
TEST(BmpEncoding, PaddedRowsAndTransparencyReadBackWithAnotherReader)
{
    QImage picture(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgba(50 * x, 100 * y, 7 * x + y, 255));
    picture.setPixel(4, 2, qRgba(0, 0, 0, 0));
    const QByteArray bmp = cardsetfile::encodeBmp24(picture);
    // 5 pixels of 3 bytes make 15 per row, padded to 16. Three rows plus 54 bytes of headers gives
    // 102.
    ASSERT_EQ(bmp.size(), 14 + 40 + 3 * 16); // 15 bytes a row, padded to 16
    // Bytes 2 to 5 of the file header hold the total file size.
    EXPECT_EQ(readU32(bmp, 2), static_cast<uint32_t>(bmp.size()));

    QBuffer buffer;
    buffer.setData(bmp);
    // Qt's own BMP reader decodes the stream, independently of the library.
    QImageReader reader(&buffer, "bmp");
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    ASSERT_EQ(back.size(), QSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const QRgb expected = (x == 4 && y == 2) ? qRgb(255, 255, 255) : qRgb(50 * x, 100 * y, 7 * x + y);
            EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, expected & 0xFFFFFF) << x << "," << y;
        }
}

// The JPEG encoder honours the quality: a busy picture grows with it and decodes closer to the
// original.
TEST(JpegEncoding, QualityTradesSizeForFidelity)
{
    const QImage picture = patternPicture(176, 260, 3).convertToFormat(QImage::Format_RGB32);
    const QByteArray low = cardsetfile::encodeJpeg(picture, 20);
    const QByteArray high = cardsetfile::encodeJpeg(picture, 95);
    ASSERT_FALSE(low.isEmpty());
    ASSERT_FALSE(high.isEmpty());
    EXPECT_LT(low.size(), high.size());

    // Sums channelDistance over every pixel between the decoded stream and the source. At quality
    // 95 the sum must be smaller than at quality 20.
    auto error = [&](const QByteArray &stream) {
        const QImage back = QImage::fromData(stream, "JPEG").convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(back.size(), picture.size());
        long long sum = 0;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                sum += channelDistance(back.pixel(x, y) & 0xFFFFFF, picture.pixel(x, y));
        return sum;
    };
    EXPECT_LT(error(high), error(low));
    // A null image encodes to an empty stream.
    EXPECT_TRUE(cardsetfile::encodeJpeg(QImage(), 90).isEmpty());
}

// Texts are cut to their field size - 1 and the rest of the field is zeros, also where a longer
// text was cut.
TEST_F(CardsetFileTest, TextsAreCutToTheirFieldsAndZeroFilled)
{
    CardsetTexts texts;
    texts.creator = QString(300, QLatin1Char('c'));
    texts.mail = QStringLiteral("m");
    texts.website = QString(255, QLatin1Char('w'));
    texts.comment = QString(256, QLatin1Char('o'));
    texts.category = QStringLiteral("AVeryLongCategoryName!");
    texts.date = QString(40, QLatin1Char('d'));
    std::vector<QImage> cards(57, blockPicture(88, 130, 1));
    const common::Result<QByteArray> made = cardsetfile::pcDvpBytes(cards, texts);
    ASSERT_TRUE(made.Ok()) << made.Reason().toStdString();
    const QByteArray &bytes = *made;
    ASSERT_GT(bytes.size(), 1104);

    struct Field {
        int offset, size, length;
        char letter;
    };
    // Offsets run 36 + 256 = 292, 548, 804, 1060, then 1060 + 20 = 1080 and 1080 + 24 = 1104,
    // where the header ends. The longer inputs are cut: the 300-letter creator and the 256-letter
    // comment to 255, and the 40-letter date to 23. The 255-letter website just fits.
    const Field fields[] = {{36, 256, 255, 'c'}, {292, 256, 1, 'm'}, {548, 256, 255, 'w'},
                            {804, 256, 255, 'o'}, {1060, 20, 19, 'A'}, {1080, 24, 23, 'd'}};
    for (const Field &f : fields) {
        for (int i = 0; i < f.size; ++i) {
            if (i >= f.length) {
                ASSERT_EQ(bytes[f.offset + i], '\0') << "field at " << f.offset << ", byte " << i;
            } else if (f.letter != 'A') {
                ASSERT_EQ(bytes[f.offset + i], f.letter) << "field at " << f.offset << ", byte " << i;
            }
        }
    }
    EXPECT_EQ(bytes.mid(1060, 20), QByteArray("AVeryLongCategoryNa") + '\0');

    // The same texts written to a file must come back cut the same way through DovaInfo.
    ASSERT_TRUE(cardsetfile::writePcDvp(path("texts.dvp"), cards, texts).Ok());
    const CardsetInfo about = DovaInfo(path("texts.dvp").toLocal8Bit().constData());
    EXPECT_EQ(std::string(about.Creator), std::string(255, 'c'));
    EXPECT_STREQ(about.Category, "AVeryLongCategoryNa");
    EXPECT_EQ(std::string(about.Date), std::string(23, 'd'));
}

// A wrong set of pictures is refused with a reason, and a file already there stays untouched.
TEST_F(CardsetFileTest, WrongPicturesAreRefusedAndLeaveTheOldFile)
{
    // An existing file is written first, so each refused write can be checked to have left it
    // unchanged.
    QFile old(path("deck.dvp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    std::vector<QImage> tooFew(56, blockPicture(176, 260, 0));
    std::vector<QImage> mixed(57, blockPicture(176, 260, 0));
    mixed[30] = blockPicture(88, 130, 0);
    std::vector<QImage> empty(57);
    // Three refused sets: 56 pictures instead of 57, one picture of a different size among 57, and
    // 57 null images.
    for (const auto *cards : {&tooFew, &mixed, &empty}) {
        const common::Status written = cardsetfile::writePcDvp(path("deck.dvp"), *cards, sampleTexts(), 90);
        EXPECT_FALSE(written.Ok());
        EXPECT_FALSE(written.Reason().isEmpty());
        EXPECT_EQ(contents(path("deck.dvp")), QByteArray("old contents"));
    }
    // The target folder does not exist, so the write must fail with a reason even though the
    // pictures are valid.
    const common::Status written = cardsetfile::writePcDvp(path("no/such/folder/deck.dvp"),
                                                           std::vector<QImage>(57, blockPicture(88, 130, 0)), {}, 90);
    EXPECT_FALSE(written.Ok());
    EXPECT_FALSE(written.Reason().isEmpty());
}

} // namespace
