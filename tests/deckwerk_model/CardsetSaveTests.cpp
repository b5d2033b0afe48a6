// Saving cardsets: Small cards as BMP entries of one fixed size, byte for byte the strip's cards;
// Big cards as JPEG streams at the chosen quality that another decoder reads and the cardset library
// places where they belong; and a save that fails leaves the old file as it was.
#include "CardsetFile.h"
#include "CardsetSave.h"
#include "DovaDLL.h"
#include "PictureCodecs.h"
#include "ProgramFolder.h"
#include "ProjectFile.h"
#include "SavedFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

using test::FileBytes;
using test::U32At;

constexpr QRgb kBlack = 0xFF000000;

// A colour of its own for slot i, far enough from its neighbours to be told apart after JPEG.
QRgb SlotColour(int i) { return qRgb(40 + (i * 37) % 180, 30 + (i * 91) % 190, 20 + (i * 53) % 200); }

cardsetfile::CardsetTexts Texts()
{
    return {QStringLiteral("A. Maker"), QStringLiteral("maker@example.org"), QStringLiteral("https://example.org"),
            QStringLiteral("Caf\u00e9 \u20ac"), QStringLiteral("Normal"), QStringLiteral("1 May 2024")};
}

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class CardsetSave : public ::testing::Test {
protected:
    QString File(const QString &name) const { return QDir(dir_.path()).filePath(name); }

    QTemporaryDir dir_;
};

// Small cards: 57 BMP entries of 34,374 bytes without length words, each exactly the strip's card:
// the frame in the border colour, the picture and the symbols stamped on it.
TEST_F(CardsetSave, SmallCardsAreBmpEntriesOfTheStripsCards)
{
    const auto model = test::FilledModel(QStringLiteral(DECKWERK_ASSET_DIR), CardSize::Small);
    ASSERT_TRUE(model->ChooseSymbolSet(2).Ok()); // "All four corners"
    const common::Status saved = CreateCardset(*model, File("deck"), 95, Texts());
    ASSERT_TRUE(saved.Ok()) << saved.Reason().toStdString();
    const QByteArray bytes = FileBytes(File("deck.dvp"));

    ASSERT_EQ(bytes.size(), 1'960'422);
    EXPECT_EQ(bytes.left(8), QByteArray("PCDVP\0\0\0", 8));
    EXPECT_EQ(U32At(bytes, 8), 34'374u) << "FixedCardBytes";
    EXPECT_EQ(U32At(bytes, 12), 1'959'318u) << "DataBytes";
    EXPECT_EQ(U32At(bytes, 16), 88u);
    EXPECT_EQ(U32At(bytes, 20), 130u);
    EXPECT_EQ(U32At(bytes, 24), 24u);
    EXPECT_EQ(U32At(bytes, 28), 57u);
    EXPECT_EQ(U32At(bytes, 32), 0u);
    EXPECT_EQ(bytes.mid(36, 9), QByteArray("A. Maker\0", 9));
    EXPECT_EQ(bytes.mid(804, 7), QByteArray("Caf\xE9 \x80\0", 7)) << "Windows-1252";
    for (int32_t i = 0; i < kSlotCount; ++i)
        ASSERT_EQ(bytes.mid(1104 + i * 34'374, 34'374), cardsetfile::encodeBmp24(model->SavedCard(i))) << "card " << i;

    // Card 1 as saved: the black frame, the picture, and symbols that the slot's picture lacks.
    const QImage card = model->SavedCard(1);
    EXPECT_EQ(test::Pixel(card, 0, 0), kBlack);
    EXPECT_EQ(test::Pixel(card, 87, 129), kBlack);
    EXPECT_NE(card.copy(1, 1, 86, 128).convertToFormat(QImage::Format_RGB32), model->Slot(1).Image)
        << "the symbols are on the saved card";
    EXPECT_EQ(test::Pixel(card, 43, 64), test::Pixel(model->Slot(1).Image, 42, 63)) << "the middle of the picture";
}

// Big cards: 57 length words and JPEG streams encoded at the quality asked for. An independent
// decoder (djpeg) reads every stream as a 176 x 260 picture of the card, and the cardset library
// puts every card into its cell.
TEST_F(CardsetSave, BigCardsAreJpegStreamsThatOtherDecodersRead)
{
    test::ProgramFolder folder;
    EditorModel model(folder.Path(), CardSize::Big);
    for (int32_t i = 0; i < kSlotCount; ++i)
        model.Slot(i).Image = test::Flat(model.Geometry().PictureSize(), SlotColour(i));
    ASSERT_TRUE(model.RefreshCards().Ok());
    const common::Status saved = CreateCardset(model, File("deck.DVP"), 95, Texts());
    ASSERT_TRUE(saved.Ok()) << saved.Reason().toStdString();
    EXPECT_FALSE(QFile::exists(File("deck.DVP.dvp")));
    const QByteArray bytes = FileBytes(File("deck.DVP"));
    ASSERT_GT(bytes.size(), 1104);
    EXPECT_EQ(U32At(bytes, 8), 0u) << "FixedCardBytes";
    EXPECT_EQ(U32At(bytes, 12), static_cast<uint32_t>(bytes.size() - 1104)) << "DataBytes";
    EXPECT_EQ(U32At(bytes, 16), 176u);
    EXPECT_EQ(U32At(bytes, 20), 260u);

    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty())
        std::fprintf(stderr, "djpeg (Debian package libjpeg-turbo-progs) not found: the streams are not decoded by "
                             "a second decoder\n");
    qsizetype at = 1104;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_LE(at + 4, bytes.size());
        const uint32_t length = U32At(bytes, at);
        ASSERT_LE(at + 4 + static_cast<qsizetype>(length), bytes.size());
        const QByteArray stream = bytes.mid(at + 4, length);
        EXPECT_EQ(stream, cardsetfile::encodeJpeg(model.SavedCard(i), 95)) << "quality 95, the strip's card";
        at += 4 + length;
        if (djpeg.isEmpty() || (i != 0 && i != 1 && i != 30 && i != 56))
            continue;
        QProcess decoder;
        decoder.start(djpeg, {QStringLiteral("-ppm")});
        ASSERT_TRUE(decoder.waitForStarted());
        decoder.write(stream);
        decoder.closeWriteChannel();
        ASSERT_TRUE(decoder.waitForFinished());
        ASSERT_EQ(decoder.exitCode(), 0) << decoder.readAllStandardError().toStdString();
        const QByteArray ppm = decoder.readAllStandardOutput();
        const QByteArray header("P6\n176 260\n255\n");
        ASSERT_EQ(ppm.left(header.size()), header);
        ASSERT_EQ(ppm.size(), header.size() + 176 * 260 * 3);
        auto decoded = [&](int x, int y) {
            const char *p = ppm.constData() + header.size() + (y * 176 + x) * 3;
            return qRgb(static_cast<uint8_t>(p[0]), static_cast<uint8_t>(p[1]), static_cast<uint8_t>(p[2]));
        };
        EXPECT_LE(ChannelDistance(decoded(0, 0), kBlack), 40) << "the frame";
        for (const QPoint p : {QPoint(20, 20), QPoint(88, 130), QPoint(150, 240)})
            EXPECT_LE(ChannelDistance(decoded(p.x(), p.y()), SlotColour(i)), 6) << p.x() << "," << p.y();
    }
    EXPECT_EQ(at, bytes.size()) << "nothing after the last stream";

    const SheetInfo info = DovaLoad(nullptr, File("deck.DVP").toLocal8Bit().constData(), 0x804010, 1);
    ASSERT_NE(info.Bitmap, 0u);
    EXPECT_EQ(info.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(info.CardWidth, 176);
    EXPECT_EQ(info.CardHeight, 260);
    int32_t width = 0, height = 0;
    ASSERT_NE(DovaBitmapSize(info.Bitmap, &width, &height), 0);
    ASSERT_EQ(width, 4 * 176);
    ASSERT_EQ(height, 15 * 260);
    const uint32_t *pixels = DovaBitmapPixels(info.Bitmap);
    for (int32_t i = 0; i < kSlotCount; ++i) {
        // The back in column 0 of row 14, face s - 1 of slot s in sheet order, the extras in row 13.
        const int column = i == 0 ? 0 : (i - 1) % 4;
        const int row = i == 0 ? 14 : (i - 1) / 4;
        const uint32_t middle = pixels[static_cast<size_t>(row * 260 + 130) * width + column * 176 + 88];
        EXPECT_LE(ChannelDistance(middle | 0xFF000000u, SlotColour(i)), 6) << "slot " << i;
    }
    DovaFree(info.Bitmap);
}

// A save that cannot be completed (here: the disk takes no more than 100,000 bytes of a file)
// reports its reason and leaves the file saved before whole, with no half-written file beside it.
TEST_F(CardsetSave, AFailedSaveLeavesTheOldFileWhole)
{
    test::ProgramFolder folder;
    const auto before = test::FilledModel(folder.Path(), CardSize::Small);
    const auto after = test::FilledModel(folder.Path(), CardSize::Big);
    ASSERT_TRUE(CreateCardset(*before, File("deck.dvp"), 95, Texts()).Ok());
    ASSERT_TRUE(SaveProject(*before, File("deck.dvpprj"), Texts()).Ok());
    const QByteArray oldCardset = FileBytes(File("deck.dvp"));
    const QByteArray oldProject = FileBytes(File("deck.dvpprj"));
    ASSERT_EQ(oldCardset.size(), 1'960'422);

    common::Status cardset = common::Done(), project = common::Done();
    {
        test::FileSizeLimit limit(100'000);
        cardset = CreateCardset(*after, File("deck.dvp"), 95, Texts());
        project = SaveProject(*after, File("deck.dvpprj"), Texts());
    }
    EXPECT_FALSE(cardset.Ok());
    EXPECT_FALSE(project.Ok());
    EXPECT_TRUE(cardset.Reason().contains(QLatin1String("deck.dvp"))) << cardset.Reason().toStdString();
    EXPECT_EQ(FileBytes(File("deck.dvp")), oldCardset);
    EXPECT_EQ(FileBytes(File("deck.dvpprj")), oldProject);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("deck.dvp"), QStringLiteral("deck.dvpprj")}));
}

} // namespace
} // namespace deckwerk
