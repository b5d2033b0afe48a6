// A cardset made from 57 ready pictures on the command line, checked where it ends up: in the
// library's card sheet and in the pictures the game cuts from it.
#include "Cardset.h"
#include "Cardtable.h"
#include "DovaDLL.h"
#include "MakeArguments.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace deckwerk;

namespace {

// A colour of its own for every slot, far enough from its neighbours to survive JPEG.
QRgb SlotColour(int32_t slot)
{
    // Hue moves 67 degrees per slot, saturation cycles over 200, 225 and 250, and value over 120,
    // 160, 200 and 240; slot 5, for example, gets hue 335, saturation 250 and value 160.
    return QColor::fromHsv((slot * 67) % 360, 200 + (slot % 3) * 25, 120 + (slot % 4) * 40).rgb();
}

// Takes the largest of the three channel differences, so a single channel that drifts decides the
// result.
int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Status stays -1 when the program did not finish in time or did not exit normally.
struct MadeRun {
    int status = -1;
    QString errors;
};

class MakeProgram : public ::testing::Test {
protected:
    // Each MakeProgram test writes its pictures and cardsets into this temporary folder.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString File(const QString &name) const { return folder_.filePath(name); }

    // The 57 pictures in slot order, in the kinds and sizes a user brings: photos larger than a card
    // (cropped), pictures of exactly the slot's size (copied as they are), PNG and BMP beside JPEG,
    // whatever their names' extensions say.
    QStringList Pictures(int32_t count = 57) const
    {
        QStringList paths;
        for (int32_t slot = 0; slot < count; ++slot) {
            // Slot % 3 cycles through the slot's exact picture size, a larger photo and a narrow,
            // tall picture.
            const QSize size = slot % 3 == 0 ? QSize(174, 258) : slot % 3 == 1 ? QSize(600, 700) : QSize(90, 300);
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(SlotColour(slot));
            // Slot % 4 picks JPEG, PNG, BMP, JPEG; every file is saved at quality 100 to keep its
            // colour close to SlotColour.
            const char *format = slot % 4 == 0 ? "JPG" : slot % 4 == 1 ? "PNG" : slot % 4 == 2 ? "BMP" : "JPG";
            // Slot 5's PNG is named as a JPEG: the content decides.
            const QString name = QStringLiteral("p%1.%2").arg(slot, 2, 10, QLatin1Char('0'))
                                     .arg(slot == 5 ? QStringLiteral("jpg") : QString::fromLatin1(format).toLower());
            EXPECT_TRUE(picture.save(File(name), format, 100));
            paths << File(name);
        }
        return paths;
    }

    // Runs the program with --make ahead of the given arguments and waits up to 120,000 ms; a
    // timeout gives the default MadeRun, an abnormal exit gives status -1, and otherwise the exit
    // code comes back with everything written to standard error.
    MadeRun Make(const QStringList &arguments) const
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The user's settings of this run stay in the test's folder; no display is needed.
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), File(QStringLiteral("config")));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(DECKWERK_PROGRAM), QStringList{QStringLiteral("--make")} + arguments);
        if (!program.waitForFinished(120000))
            return {};
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromLocal8Bit(program.readAllStandardError())};
    }

    QTemporaryDir folder_;
};

TEST(MakeArgumentsTest, ReadsTheOptionsAndRefusesWhatIsWrong)
{
    QStringList pictures;
    for (int i = 0; i < 57; ++i)
        pictures << QStringLiteral("p%1.jpg").arg(i);
    const QString make = QStringLiteral("--make");

    // The defaults are Big cards, quality 95 and a black border.
    const auto plain = ParseMakeArguments(QStringList{make, "out.dvp"} + pictures);
    ASSERT_TRUE(plain.Ok()) << plain.Reason().toStdString();
    EXPECT_EQ(plain->Target, "out.dvp");
    EXPECT_EQ(plain->Size, CardSize::Big);
    EXPECT_EQ(plain->Quality, 95);
    EXPECT_EQ(plain->Border, BorderColor::Black);
    EXPECT_EQ(plain->Pictures, pictures);

    // Options sit between the target and the pictures, and the border's value is matched
    // regardless of case.
    const auto options =
        ParseMakeArguments(QStringList{make, "out", "--small", "--quality", "40", "--border", "WHITE"} + pictures);
    ASSERT_TRUE(options.Ok()) << options.Reason().toStdString();
    EXPECT_EQ(options->Size, CardSize::Small);
    EXPECT_EQ(options->Quality, 40);
    EXPECT_EQ(options->Border, BorderColor::White);
    EXPECT_EQ(options->Pictures, pictures);

    // After --, an argument that starts with dashes counts as a picture: 56 pictures plus
    // --odd.jpg make the 57.
    const auto dashed = ParseMakeArguments(QStringList{make, "out", "--"} + pictures.mid(1) + QStringList{"--odd.jpg"});
    ASSERT_TRUE(dashed.Ok()) << dashed.Reason().toStdString();
    EXPECT_EQ(dashed->Pictures.last(), "--odd.jpg");

    // Each reason is matched as a part of the parser's message, not as the whole text.
    struct Refused {
        QStringList arguments;
        const char *reason;
    } refused[] = {
        {{make}, "cardset to write is missing"},
        {QStringList{make, "out"} + pictures.mid(1), "57 pictures are needed, one for every slot; 56 given"},
        {QStringList{make, "out"} + pictures + QStringList{"extra.jpg"}, "58 given"},
        {QStringList{make, "out", "--quality", "101"} + pictures, "from 0 to 100, not '101'"},
        {QStringList{make, "out", "--quality", "high"} + pictures, "not 'high'"},
        {QStringList{make, "out", "--border", "red"} + pictures, "black or white, not 'red'"},
        {QStringList{make, "out", "--fast"} + pictures, "Unknown option '--fast'"},
        {QStringList{make, "out"} + pictures + QStringList{"--quality"}, "--quality needs a value"},
        {QStringList{"out"} + pictures, "must be --make"},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.arguments.join(' ').left(60).toStdString());
        const auto parsed = ParseMakeArguments(r.arguments);
        ASSERT_FALSE(parsed.Ok());
        EXPECT_TRUE(parsed.Reason().contains(QString::fromUtf8(r.reason))) << parsed.Reason().toStdString();
    }
}

// Photos to cardset to game: every picture ends up in its card, in the library's sheet and in the
// pictures the game cuts from it.
TEST_F(MakeProgram, BigCardsFromPicturesLoadInTheGameWhereTheyBelong)
{
    // 57 pictures in mixed sizes and formats; standard error must stay empty even on success.
    const MadeRun run = Make(QStringList{File("deck")} + Pictures());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    ASSERT_TRUE(QFile::exists(File("deck.dvp"))) << "the extension is added";

    // The cardset library reads the written file back and reports 176 × 260 cells, the Big card
    // size.
    const SheetInfo info = DovaLoad(nullptr, QFile::encodeName(File("deck.dvp")).constData(), 0x804010, 1);
    ASSERT_NE(info.Bitmap, 0u);
    EXPECT_EQ(info.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(info.CardWidth, 176);
    EXPECT_EQ(info.CardHeight, 260);
    DovaFree(info.Bitmap);

    tablino::TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, File("deck.dvp")).Ok());
    EXPECT_EQ(table.MissingPictures, 0);
    // The middle is far from the frame; (10, 10) lies just inside it, where JPEG smears more,
    // hence the looser limit of 16 there.
    const auto middle = [](const QImage &card) { return card.pixel(card.width() / 2, card.height() / 2); };
    const auto inside = [](const QImage &card) { return card.pixel(10, 10); };
    // Slot 0 becomes the card back.
    EXPECT_LE(ChannelDistance(middle(table.BackImage), SlotColour(0)), 8) << "the back";
    // Slots 1 to 52 become DeckImages 1 to 52, and pixel (0, 0) of each is on the frame.
    for (int32_t n = 1; n <= 52; ++n) {
        SCOPED_TRACE(n);
        EXPECT_LE(ChannelDistance(middle(table.DeckImages[n]), SlotColour(n)), 8);
        EXPECT_LE(ChannelDistance(inside(table.DeckImages[n]), SlotColour(n)), 16) << "the whole card is filled";
        EXPECT_LE(ChannelDistance(table.DeckImages[n].pixel(0, 0), qRgb(0, 0, 0)), 40) << "the black frame";
    }
    // Slots 53 to 56 end up as FoundationImages 4 to 7.
    for (int32_t k = 0; k < 4; ++k)
        EXPECT_LE(ChannelDistance(middle(table.FoundationImages[4 + k]), SlotColour(53 + k)), 8) << "extra " << k;
}

TEST_F(MakeProgram, SmallCardsAreBmpEntriesWithTheChosenBorder)
{
    // A target that already ends in .DVP, even in capitals, keeps its name.
    const MadeRun run = Make(QStringList{File("small.DVP"), "--small", "--border", "white"} + Pictures());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // 57 × 34,374 = 1,959,318 bytes of entries, which leaves 1,104 bytes of header.
    EXPECT_EQ(QFileInfo(File("small.DVP")).size(), 1960422) << "the header and 57 BMP entries of 34,374 bytes";
    EXPECT_FALSE(QFile::exists(File("small.DVP.dvp")));
    tablino::TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, File("small.DVP")).Ok());
    EXPECT_EQ(table.CardWidth, 88);
    // (44, 65) is the middle of an 88 × 130 card; both checks are exact, which the lossless BMP
    // entries allow.
    EXPECT_EQ(table.DeckImages[7].pixel(0, 0), qRgb(255, 255, 255)) << "BMP keeps the white frame exactly";
    EXPECT_EQ(table.DeckImages[7].pixel(44, 65), SlotColour(7));
}

// Whatever goes wrong, the program says what and writes nothing: not even over an older cardset.
TEST_F(MakeProgram, FailuresNameTheirCauseAndWriteNothing)
{
    // The pictures are written once and reused in every case; only the target and one slot change.
    QStringList pictures = Pictures();
    // kept.dvp stands for a cardset from an earlier run, whose bytes every case must leave as they
    // are.
    QFile older(File("kept.dvp"));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("an older cardset");
    older.close();
    // A text file named like a JPEG, put in slot 40.
    QFile text(File("notes.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are no pixels");
    text.close();
    QStringList broken = pictures;
    broken[40] = File("notes.jpg");
    QStringList missing = pictures;
    // gone.png is never written, so slot 56 names a file that does not exist.
    missing[56] = File("gone.png");

    struct Case {
        const char *what;
        QStringList arguments;
        QString says;
    } cases[] = {
        {"56 pictures", QStringList{File("kept.dvp")} + pictures.mid(1), QStringLiteral("56 given")},
        {"no picture inside", QStringList{File("kept.dvp")} + broken, QStringLiteral("notes.jpg could not be read")},
        {"a missing picture", QStringList{File("kept.dvp")} + missing, QStringLiteral("gone.png could not be read")},
        {"no such folder", QStringList{File("none/deck.dvp")} + pictures, QStringLiteral("deck.dvp")},
    };
    // The fourth case targets a folder that does not exist; kept.dvp is checked there too.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const MadeRun run = Make(c.arguments);
        // Any nonzero status counts as failure, including the -1 of a timeout.
        EXPECT_NE(run.status, 0);
        EXPECT_TRUE(run.errors.contains(c.says)) << run.errors.toStdString();
        QFile kept(File("kept.dvp"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "an older cardset");
    }
    // The missing folder must not have been created along the way.
    EXPECT_FALSE(QDir(File("none")).exists());
    // The pattern catches any file whose name holds .dvp followed by anything, so a half-written
    // file beside a target would show up here.
    const QStringList left = QDir(folder_.path()).entryList({QStringLiteral("*.dvp*")}, QDir::Files);
    EXPECT_EQ(left, QStringList{"kept.dvp"}) << "no temporary file is left behind";
}

} // namespace
