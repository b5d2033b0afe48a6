// Cardsets read back by cardsetfile: what the writer wrote comes back, BMP entries of every layout
// the game reads are read, and every damaged or hostile file is refused with its reason.
#include "CardsetFile.h"
#include "CardsetPictures.h"
#include "CardsetReader.h"
#include "CardsetWriters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using cardsetfile::CardsetContents;
using cardsetfile::HeaderNumbers;
using namespace cardsetfiletest;

// Size of the file header that every test offset counts from. The 8-byte magic comes first, then
// the words at 8 (entry size), 16 (card width), 20 (card height) and 28 (picture count). Entries
// start right after it.
constexpr qsizetype kHeader = 1104;

QByteArray written(const std::vector<QImage> &cards, const cardsetfile::CardsetTexts &texts)
{
    // Quality 90. A failed write is recorded as a test failure and gives an empty array, so the
    // caller's next check fails instead of dereferencing a missing value.
    const common::Result<QByteArray> bytes = cardsetfile::pcDvpBytes(cards, texts, 90);
    EXPECT_TRUE(bytes.Ok()) << bytes.Reason().toStdString();
    return bytes.Ok() ? *bytes : QByteArray();
}

std::vector<QImage> pictures(int width, int height, QImage (*make)(int, int, int))
{
    std::vector<QImage> cards;
    // One picture per entry index, so picture k carries colourOf(k) or pattern k and any
    // reordering on reading shows.
    for (int k = 0; k < cardsetfile::kEntryCount; ++k)
        cards.push_back(make(width, height, k));
    return cards;
}

QByteArray fromWriters(const writers::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Pixels that differ from `expected` in their colour channels.
int wrongPixels(const QImage &picture, const QImage &expected)
{
    // Only the low 24 bits are compared, so the alpha byte is ignored. The loop runs over the
    // expected picture's size, so the caller checks the sizes first.
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            wrong += (picture.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    return wrong;
}

// 88-wide cards are BMP entries: header, texts and every pixel come back exactly.
TEST(CardsetReader, BmpCardsetReadsBackPixelForPixel)
{
    const std::vector<QImage> cards = pictures(88, 130, patternPicture);
    const QByteArray bytes = written(cards, sampleTexts());
    const common::Result<CardsetContents> read = cardsetfile::readPcDvp(bytes);
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();

    // 88 × 3 = 264 bytes a row is a multiple of 4, so rows need no padding: 54 + 34320 = 34374
    // bytes an entry, and 57 × 34374 after the header.
    constexpr int32_t kEntryBytes = 14 + 40 + 88 * 3 * 130;
    // In order: entry size, bytes after the header, width, height, bits per pixel, picture count
    // and the reserved word.
    EXPECT_EQ(read->header.numbers, (HeaderNumbers{kEntryBytes, 57 * kEntryBytes, 88, 130, 24, 57, 0}));
    EXPECT_EQ(read->header.texts, sampleTexts());
    ASSERT_EQ(read->cards.size(), 57u);
    for (int k = 0; k < 57; ++k) {
        ASSERT_EQ(read->cards[k].size(), QSize(88, 130)) << "picture " << k;
        EXPECT_EQ(read->cards[k].format(), QImage::Format_RGB32) << "picture " << k;
        EXPECT_EQ(wrongPixels(read->cards[k], cards[k]), 0) << "picture " << k;
    }
}

// 176-wide cards are JPEG entries, written to a file and read from it: each picture comes back in
// its place, the right way round, in its own colour.
TEST(CardsetReader, JpegCardsetReadsBackFromItsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("deck.dvp"));
    const std::vector<QImage> cards = pictures(176, 260, blockPicture);
    const common::Status saved = cardsetfile::writePcDvp(path, cards, sampleTexts(), 90);
    ASSERT_TRUE(saved.Ok()) << saved.Reason().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qsizetype size = file.size();

    const common::Result<CardsetContents> read = cardsetfile::readPcDvpFile(path);
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
    // An entry size of 0 marks JPEG entries of their own lengths, and the data bytes are
    // everything after the 1104-byte header.
    EXPECT_EQ(read->header.numbers, (HeaderNumbers{0, static_cast<int32_t>(size - kHeader), 176, 260, 24, 57, 0}));
    EXPECT_EQ(read->header.texts, sampleTexts());
    ASSERT_EQ(read->cards.size(), 57u);
    for (int k = 0; k < 57; ++k) {
        const QImage &card = read->cards[k];
        ASSERT_EQ(card.size(), QSize(176, 260)) << "picture " << k;
        EXPECT_EQ(card.format(), QImage::Format_RGB32) << "picture " << k;
        // Away from the block's edges, where JPEG rings.
        EXPECT_LE(channelDistance(card.pixel(10, 10), qRgb(0, 0, 0)), 8) << "picture " << k << ": block, top-left";
        EXPECT_LE(channelDistance(card.pixel(166, 10), colourOf(k)), 8) << "picture " << k << ": top-right";
        EXPECT_LE(channelDistance(card.pixel(10, 250), colourOf(k)), 8) << "picture " << k << ": bottom-left";
        // The pictures come back opaque.
        EXPECT_EQ(qAlpha(card.pixel(100, 100)), 255) << "picture " << k;
    }

    // A file that is not there is refused, and the reason names it.
    const common::Result<CardsetContents> missing =
        cardsetfile::readPcDvpFile(dir.filePath(QStringLiteral("none.dvp")));
    ASSERT_FALSE(missing.Ok());
    EXPECT_TRUE(missing.Reason().contains(QStringLiteral("none.dvp"))) << missing.Reason().toStdString();
}

// BMP entries of every layout the game's library reads: 8, 24 and 32 bits, bottom-up and top-down.
TEST(CardsetReader, BmpEntriesOfEveryLayoutTheGameReads)
{
    struct Case {
        int bitCount;
        bool topDown;
    };
    // 8-bit pictures are tried bottom-up only; 24 and 32 bits both ways.
    for (const Case c : {Case{8, false}, Case{24, false}, Case{32, false}, Case{24, true}, Case{32, true}}) {
        SCOPED_TRACE(std::to_string(c.bitCount) + (c.topDown ? " bits, top-down" : " bits, bottom-up"));
        std::vector<writers::Bytes> entries;
        for (int k = 0; k < 57; ++k)
            entries.push_back(writers::encodeBmp(writers::cardPicture(8, 12, k), c.bitCount, c.topDown));
        writers::PcDvpHeader header;
        header.cardWidth = 8;
        header.cardHeight = 12;
        header.bitsPerPixel = c.bitCount;
        // The fixed entry size is taken from the first entry, which takes every entry to be as
        // long as it is.
        header.fixedCardBytes = static_cast<int32_t>(entries.front().size());
        const common::Result<CardsetContents> read =
            cardsetfile::readPcDvp(fromWriters(writers::writePcDvp(header, entries)));
        ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
        for (int k = 0; k < 57; ++k) {
            const writers::Picture expected = writers::cardPicture(8, 12, k);
            int wrong = 0;
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 8; ++x)
                    wrong += (read->cards[k].pixel(x, y) & 0xFFFFFF) != expected.at(x, y);
            EXPECT_EQ(wrong, 0) << "picture " << k;
        }
    }
}

// Texts run to their first zero byte, or fill their field when it has none; Latin-1 characters
// come back as they were; the numbers nothing is located by come back as stored; bytes after the
// last entry are left alone.
TEST(CardsetReader, TextsAndNumbersComeBackAsStored)
{
    cardsetfile::CardsetTexts texts = sampleTexts();
    texts.creator = QStringLiteral("Zo\u00eb M\u00fcller");
    // 300 characters are written, but only 255 come back.
    texts.comment = QString(300, QLatin1Char('c'));
    QByteArray bytes = written(pictures(88, 130, blockPicture), texts);
    ASSERT_FALSE(bytes.isEmpty());
    // All 20 bytes of the category field are overwritten, so the reader must stop at the field's
    // end.
    bytes.replace(1060, 20, QByteArray(20, 'x')); // Category without its zero byte
    writeU32(bytes, 12, 12345);                   // DataBytes
    // The header claims 8 bits while the entries stay 24-bit BMPs, and the read still succeeds
    // with all 57 pictures.
    writeU32(bytes, 24, 8);                       // BitsPerPixel
    writeU32(bytes, 32, 0xDEADBEEF);              // Reserved
    // Trailing bytes, which must neither fail the read nor add pictures.
    bytes += QByteArray(100, '\x7F');

    const common::Result<CardsetContents> read = cardsetfile::readPcDvp(bytes);
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
    // ë and ü are single Windows-1252 bytes in the file.
    EXPECT_EQ(read->header.texts.creator, QStringLiteral("Zo\u00eb M\u00fcller"));
    EXPECT_EQ(read->header.texts.comment, QString(255, QLatin1Char('c')));
    EXPECT_EQ(read->header.texts.category, QString(20, QLatin1Char('x')));
    EXPECT_EQ(read->header.texts.date, QStringLiteral("1 May 2024"));
    EXPECT_EQ(read->header.numbers.dataBytes, 12345);
    EXPECT_EQ(read->header.numbers.bitsPerPixel, 8);
    EXPECT_EQ(read->header.numbers.reserved, static_cast<int32_t>(0xDEADBEEF));
    EXPECT_EQ(read->cards.size(), 57u);
}

// Every damaged or hostile file is refused, and the reason says what is wrong with it.
TEST(CardsetReader, DamagedFilesAreRefusedWithTheirReason)
{
    const QByteArray jpeg = written(pictures(176, 260, blockPicture), sampleTexts());
    const QByteArray bmp = written(pictures(8, 12, blockPicture), sampleTexts());
    ASSERT_FALSE(jpeg.isEmpty());
    ASSERT_FALSE(bmp.isEmpty());
    // 8 × 3 = 24 bytes a row, 12 rows: 54 + 288 = 342, the size the BMP reasons name.
    constexpr qsizetype kBmpEntry = 14 + 40 + 24 * 12; // 8 pixels of 3 bytes a row, no padding
    // 1104 + 57 × 342 = 20598 bytes.
    ASSERT_EQ(bmp.size(), kHeader + 57 * kBmpEntry);
    // The length word at the start of the first JPEG entry, which counts the stream's bytes after
    // it.
    const qsizetype firstLength = readU32(jpeg, kHeader);
    // Where JPEG entry k starts, its length word included.
    const auto jpegEntry = [&jpeg](int k) {
        qsizetype at = kHeader;
        for (int i = 0; i < k; ++i)
            at += 4 + readU32(jpeg, at);
        return at;
    };

    using Change = std::function<void(QByteArray &)>;
    // Each Change builder returns a function that alters a copy: cut truncates it, number writes a
    // little-endian word, and text overwrites strlen bytes in place without adding a zero.
    const auto cut = [](qsizetype size) { return Change([size](QByteArray &b) { b.truncate(size); }); };
    const auto number = [](qsizetype at, uint32_t value) {
        return Change([at, value](QByteArray &b) { writeU32(b, at, value); });
    };
    const auto text = [](qsizetype at, const char *t) {
        return Change([at, t](QByteArray &b) { b.replace(at, qsizetype(std::strlen(t)), t); });
    };
    struct Case {
        const char *name;
        // A reference to jpeg or bmp. The loop copies it before changing it, so every case starts
        // from the untouched file.
        const QByteArray &base;
        Change change;
        const char *reason; // words the reason holds
    };
    // BMP offsets inside an entry follow the BMP layout: +10 pixel offset, +14 information header
    // size, +18 width, +28 bit count, +30 compression. 0xFFFFFFFF read as a signed word is -1,
    // while JPEG lengths are reported unsigned. A width of 2048 passes, but 57 pictures of 2048 ×
    // 2048 at 4 bytes a pixel come to 912 MiB. A pixel offset of 60 puts 288 bytes of rows at 60
    // to 348, past the 342-byte entry. Entry size 0 makes BMP entries be read as JPEG, and entry
    // size 342 makes JPEG entries be read as BMP.
    const Case cases[] = {
        {"empty", jpeg, cut(0), "does not start with \"PCDVP\""},
        {"wrong magic", jpeg, text(0, "PCDVQ"), "does not start with \"PCDVP\""},
        {"lower-case magic", bmp, text(0, "pcdvp"), "does not start with \"PCDVP\""},
        {"another kind of cardset", bmp, text(0, "PCDOVA"), "does not start with \"PCDVP\""},
        {"a project file", bmp, text(0, "DVPPRJ"), "is a project file, not a cardset"},
        {"cut in the magic", jpeg, cut(3), "does not start with \"PCDVP\""},
        {"cut after the magic", jpeg, cut(5), "ends inside its header, after 5 of 1104 bytes"},
        {"cut in the texts", jpeg, cut(700), "ends inside its header, after 700 of 1104 bytes"},
        {"cut a byte short of the header", bmp, cut(kHeader - 1), "ends inside its header"},
        {"header alone, JPEG", jpeg, cut(kHeader), "ends inside the length of picture 0, at byte 1104"},
        {"cut in the first length", jpeg, cut(kHeader + 2), "ends inside the length of picture 0"},
        {"cut in the first stream", jpeg, cut(kHeader + 4 + 10), "picture 0 of"},
        {"last byte missing, JPEG", jpeg, cut(jpeg.size() - 1), "picture 56 of"},
        {"cut in the length of picture 30", jpeg, cut(jpegEntry(30) + 3), "length of picture 30"},
        {"header alone, BMP", bmp, cut(kHeader), "picture 0 of 342 bytes at byte 1104 runs past the end"},
        {"cut in picture 30, BMP", bmp, cut(kHeader + 30 * kBmpEntry + 100), "picture 30 of 342 bytes"},
        {"last byte missing, BMP", bmp, cut(bmp.size() - 1), "picture 56 of 342 bytes"},
        {"56 pictures", bmp, number(28, 56), "names 56 pictures"},
        {"58 pictures", jpeg, number(28, 58), "names 58 pictures"},
        {"negative card count", jpeg, number(28, 0xFFFFFFFF), "names -1 pictures"},
        {"largest card count", jpeg, number(28, 0x7FFFFFFF), "names 2147483647 pictures"},
        {"card width 0", bmp, number(16, 0), "0 x 12 pixels"},
        {"negative card width", jpeg, number(16, 0xFFFFFFFB), "-5 x 260 pixels"},
        {"card width 2049", jpeg, number(16, 2049), "2049 x 260 pixels"},
        {"card height 100000", jpeg, number(20, 100000), "176 x 100000 pixels"},
        {"card height 0", bmp, number(20, 0), "8 x 0 pixels"},
        {"cards of 2048 x 2048", jpeg, [](QByteArray &b) { writeU32(b, 16, 2048); writeU32(b, 20, 2048); },
         "would need more than 256 MiB"},
        {"negative entry size", bmp, number(8, 0xFFFFFFFF), "entry size -1 is negative"},
        {"largest entry size", bmp, number(8, 0x7FFFFFFF), "picture 0 of 2147483647 bytes"},
        {"largest JPEG length", jpeg, number(kHeader, 0xFFFFFFFF), "picture 0 of 4294967295 bytes"},
        {"JPEG length beyond the file by one", jpeg, [&jpeg](QByteArray &b) {
             // The bytes after the first length word, plus one: one byte more than the file still
             // holds.
             writeU32(b, kHeader, static_cast<uint32_t>(jpeg.size() - kHeader - 4 + 1));
         }, "runs past the end"},
        {"empty JPEG stream", jpeg, number(kHeader, 0), "picture 0 is empty"},
        {"JPEG stream of another thing", jpeg, [&](QByteArray &b) { b[jpegEntry(20) + 4] = 'X'; },
         "picture 20 is not a JPEG stream"},
        {"cards narrower than their JPEG pictures", jpeg, number(16, 175), "picture 0 is 176 x 260, not 175 x 260"},
        {"JPEG stream cut short", jpeg, number(kHeader, static_cast<uint32_t>(firstLength / 3)), "picture"},
        {"BMP entries read as JPEG", bmp, number(8, 0), "picture 0"},
        {"JPEG entries read as BMP", jpeg, number(8, 342), "picture 0 is not a BMP picture"},
        {"not a BMP", bmp, text(kHeader + 3 * kBmpEntry, "XM"), "picture 3 is not a BMP picture"},
        {"BMP of another width", bmp, number(kHeader + 5 * kBmpEntry + 18, 9), "picture 5 is 9 x 12, not 8 x 12"},
        {"cards wider than their BMP pictures", bmp, number(16, 9), "picture 0 is 8 x 12, not 9 x 12"},
        {"BMP of 16 bits", bmp, [](QByteArray &b) { b[kHeader + 28] = 16; }, "16 bits"},
        {"compressed BMP", bmp, number(kHeader + 30, 1), "compression 1"},
        {"BMP with a short information header", bmp, number(kHeader + 14, 12), "BMP header of 12 bytes"},
        {"BMP information header of no known size", bmp, number(kHeader + 14, 400), "BMP header of 400 bytes"},
        {"BMP pixels beyond their entry", bmp, number(kHeader + 10, 60), "picture 0 has pixel rows beyond"},
        {"BMP pixel offset far away", bmp, number(kHeader + 10, 0xFFFFFFF0), "picture 0 has pixel rows beyond"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.base;
        c.change(bytes);
        const common::Result<CardsetContents> read = cardsetfile::readPcDvp(bytes);
        // Every case must be refused, and the reason must hold the case's words.
        ASSERT_FALSE(read.Ok());
        EXPECT_TRUE(read.Reason().contains(QLatin1String(c.reason)))
            << "reason: " << read.Reason().toStdString() << "\nexpected it to hold: " << c.reason;
    }
    // The unchanged files read, so each refusal above is the change's doing.
    EXPECT_TRUE(cardsetfile::readPcDvp(jpeg).Ok());
    EXPECT_TRUE(cardsetfile::readPcDvp(bmp).Ok());
}

// A project file's header is read under its own magic and refused as a cardset, and the other way
// round; both kinds write the same header layout.
TEST(CardsetReader, ProjectAndCardsetHeadersKeepTheirKinds)
{
    cardsetfile::FileHeader header;
    header.numbers = HeaderNumbers{1, 2, 3, 4, 5, 57, 7};
    header.texts = sampleTexts();
    const QByteArray project = cardsetfile::headerBytes(cardsetfile::FileKind::Project, header);
    const QByteArray cardset = cardsetfile::headerBytes(cardsetfile::FileKind::Cardset, header);
    ASSERT_EQ(project.size(), kHeader);
    // The magic fills an 8-byte field padded with zero bytes.
    EXPECT_EQ(project.left(8), QByteArray("DVPPRJ\0\0", 8));
    EXPECT_EQ(cardset.left(8), QByteArray("PCDVP\0\0\0", 8));
    // Beyond the magic, both kinds are byte for byte the same.
    EXPECT_EQ(project.mid(8), cardset.mid(8));

    const common::Result<cardsetfile::FileHeader> read =
        cardsetfile::readHeader(cardsetfile::FileKind::Project, project);
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
    EXPECT_EQ(read->numbers, header.numbers);
    EXPECT_EQ(read->texts, header.texts);
    const auto asCardset = cardsetfile::readHeader(cardsetfile::FileKind::Cardset, project);
    ASSERT_FALSE(asCardset.Ok());
    EXPECT_TRUE(asCardset.Reason().contains(QStringLiteral("is a project file, not a cardset")));
    const auto asProject = cardsetfile::readHeader(cardsetfile::FileKind::Project, cardset);
    ASSERT_FALSE(asProject.Ok());
    EXPECT_TRUE(asProject.Reason().contains(QStringLiteral("is a cardset, not a project file")));
}

} // namespace
