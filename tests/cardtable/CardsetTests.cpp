// Loading a cardset into the table: what is cut from the sheet, the markers, the colours in force,
// how often the library is called, and cardsets inside zip archives.
#include "Cardset.h"
#include "TableSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <future>

using namespace tablino;
using namespace tabletest;

namespace {

const writers::Bytes &BmpCardset()
{
    // Built once and shared by every test that writes or zips it.
    static const writers::Bytes bytes = writers::samplePcDvpBmp(88, 130, 24, 57);
    return bytes;
}

writers::Picture Entry(int32_t k) { return writers::cardPicture(88, 130, k); }

class CardsetLoading : public TableTest {};

TEST_F(CardsetLoading, CutsFacesPlaceholdersBackAndMarkers)
{
    const QString path = Write("cards.dvp", BmpCardset());
    ASSERT_TRUE(LoadCardset(table_, nullptr, path));
    EXPECT_EQ(table_.CardsetPath, path);
    EXPECT_EQ(table_.CardWidth, 88);
    EXPECT_EQ(table_.CardHeight, 130);
    EXPECT_EQ(table_.LoadInfo.Kind, DOVA_KIND_PCDVP);
    // Room for 4 × 88 = 352 by 15 × 130 = 1950, that is 60 cells for the 57 entries.
    EXPECT_EQ(table_.Sheet.size(), QSize(352, 1950));
    for (int32_t n = 1; n <= 52; ++n) {
        EXPECT_TRUE(SamePicture(table_.DeckImages[n], Entry(n))) << "card " << n;
        EXPECT_EQ(table_.Deck[n].Image, &table_.DeckImages[n]);
        // Faces 1 to 52 are entries 1 to 52; rank and suit come from the card number, and the
        // colour is the suit modulo 2.
        EXPECT_EQ(table_.Deck[n].Rank, RankOfCard(n));
        EXPECT_EQ(table_.Deck[n].Suit, SuitOfCard(n));
        EXPECT_EQ(table_.Deck[n].Color, SuitOfCard(n) % 2);
    }
    for (int32_t kind = 4; kind <= 7; ++kind)
        EXPECT_TRUE(SamePicture(table_.FoundationImages[kind], Entry(49 + kind))) << "placeholder " << kind;
    EXPECT_TRUE(SamePicture(table_.BackImage, Entry(0)));
    // The edge colour is taken from the top-left pixel of entry 2.
    EXPECT_EQ(table_.EdgeColor, FromPixel(Rgb(Entry(2).at(0, 0))));
    EXPECT_EQ(table_.EmptyImageAmiga, table_.EmptyImage) << "not an Amiga cardset";
    EXPECT_EQ(table_.TableColor, table_.BackgroundColor);
    EXPECT_EQ(table_.TableSelectColor, table_.SelectColor);
    // One library load. The sheet is kept, so nothing is freed yet.
    EXPECT_EQ(libraryCalls["DovaLoad"], 1);
    EXPECT_EQ(libraryCalls["DovaFree"], 0) << "the table keeps the library's sheet";
    EXPECT_EQ(libraryCalls["DovaFree of a dead handle"], 0);
}

// The library's sheet is kept without a copy, and its handle goes back exactly once, when nothing
// shows its pixels any more: after the next cardset, or with the table.
TEST_F(CardsetLoading, TheKeptSheetGoesBackToTheLibraryOnceWhenNothingShowsIt)
{
    const QString path = Write("cards.dvp", BmpCardset());
    {
        TCardtable table;
        // This inner table's calls are counted in the same libraryCalls as the fixture's.
        CountLibraryCalls(table);
        ASSERT_TRUE(LoadCardset(table, nullptr, path));
        QImage kept = table.DeckImages[3];
        ASSERT_TRUE(LoadCardset(table, nullptr, Write("other.dova", writers::samplePc(false, 57))));
        EXPECT_EQ(libraryCalls["DovaFree"], 0) << "a face of the first sheet is still held";
        EXPECT_TRUE(SamePicture(kept, Entry(3)));
        kept = QImage();
        // Releasing the last face of the first sheet frees it at once.
        EXPECT_EQ(libraryCalls["DovaFree"], 1);
        ASSERT_TRUE(LoadCardset(table, nullptr, path));
        // The third load is the first path again. It is not the table's current sheet, so the
        // library reads it anew and the second sheet, which nothing else held, is freed.
        EXPECT_EQ(libraryCalls["DovaFree"], 2) << "nothing held the second sheet";
    }
    // Three loads, and three frees once the table is gone: first sheet, second sheet, and the
    // third with the table.
    EXPECT_EQ(libraryCalls["DovaLoad"], 3);
    EXPECT_EQ(libraryCalls["DovaFree"], 3);
    EXPECT_EQ(libraryCalls["DovaFree of a dead handle"], 0);

    // A sheet read and never used goes back too.
    {
        // A sheet read through the fixture table's library is freed when it goes out of scope,
        // though no table ever used it.
        const CardSheet unused = ReadCardSheet(table_.Dova, nullptr, path);
        EXPECT_TRUE(unused.Usable());
    }
    EXPECT_EQ(libraryCalls["DovaLoad"], 4);
    EXPECT_EQ(libraryCalls["DovaFree"], 4);
}

TEST_F(CardsetLoading, MarkersAddToTheBackgroundColourWithCarries)
{
    const QString path = Write("cards.dvp", BmpCardset());
    // TColor adds as one number with its low byte red. 0x804010 + 0x101010 = 0x905020, red 0x20,
    // green 0x50, blue 0x90, shows as Rgb(0x205090). The empty marker adds 0x101010 and the
    // blocked one 0x202020. 0xF0F0F0 + 0x101010 = 0x1010100, and only its low 24 bits, 0x010100,
    // remain.
    struct Case {
        TColor background;
        QRgb empty, blocked; // inside pixels, as Qt reads them
    } cases[] = {
        {0x804010, Rgb(0x205090), Rgb(0x3060A0)},
        {0x0000F0, Rgb(0x001110), Rgb(0x102120)}, // red 0xF0 carries into green
        {0xF0F0F0, Rgb(0x000101), Rgb(0x101111)}, // carries all the way; what leaves blue is dropped
    };
    for (const Case &c : cases) {
        table_.BackgroundColor = c.background;
        ASSERT_TRUE(LoadCardset(table_, nullptr, path));
        const QRgb edge = ToPixel(table_.EdgeColor);
        // The marker's inside, one pixel in from each side, holds the summed colour; the one-pixel
        // border holds the edge colour.
        EXPECT_TRUE(RectIs(table_.EmptyImage, QRect(1, 1, 86, 128), c.empty)) << std::hex << c.background;
        EXPECT_TRUE(RectIs(table_.BlockedImage, QRect(1, 1, 86, 128), c.blocked)) << std::hex << c.background;
        for (const QImage *marker : {&table_.EmptyImage, &table_.BlockedImage}) {
            EXPECT_TRUE(RectIs(*marker, QRect(0, 0, 88, 1), edge));
            EXPECT_TRUE(RectIs(*marker, QRect(0, 129, 88, 1), edge));
            EXPECT_TRUE(RectIs(*marker, QRect(0, 0, 1, 130), edge));
            EXPECT_TRUE(RectIs(*marker, QRect(87, 0, 1, 130), edge));
        }
    }
}

TEST_F(CardsetLoading, TheSamePathAgainCutsFromTheKeptSheet)
{
    const QString path = Write("cards.dvp", BmpCardset());
    ASSERT_TRUE(LoadCardset(table_, nullptr, path));
    // Scaling changes the images; cutting again gives the natural size back.
    table_.DeckImages[1] = table_.DeckImages[1].scaled(44, 65);
    table_.BackImage = QImage();
    ASSERT_TRUE(LoadCardset(table_, nullptr, path));
    EXPECT_TRUE(SamePicture(table_.DeckImages[1], Entry(1)));
    EXPECT_TRUE(SamePicture(table_.BackImage, Entry(0)));
    // The same path again costs no library call.
    EXPECT_EQ(libraryCalls["DovaLoad"], 1);
    EXPECT_EQ(libraryCalls["DovaFree"], 0);
}

TEST_F(CardsetLoading, CutImagesNeverChangeTheSheetAndOutliveIt)
{
    const QString path = Write("cards.dvp", BmpCardset());
    ASSERT_TRUE(LoadCardset(table_, nullptr, path));
    const QImage sheetBefore = table_.Sheet.copy();
    table_.DeckImages[6].setPixel(3, 3, qRgb(1, 2, 3)); // a change to a card is the card's own
    // Writing to a cut face leaves the sheet equal to its copy from before.
    EXPECT_EQ(table_.Sheet, sheetBefore);

    QImage kept = table_.DeckImages[7];
    ASSERT_TRUE(LoadCardset(table_, nullptr, Write("other.dova", writers::samplePc(false, 57))));
    // The kept face still shows entry 7 after another cardset replaced the sheet.
    EXPECT_TRUE(SamePicture(kept, Entry(7))) << "still readable after the sheet it came from was replaced";
    ASSERT_TRUE(LoadCardset(table_, nullptr, path));
    // Loading the first file again gives face 6 as stored, without the pixel set on the earlier
    // cut.
    EXPECT_TRUE(SamePicture(table_.DeckImages[6], Entry(6)));
}

TEST_F(CardsetLoading, ASheetReadBeforeStandsInForItsOwnPathOnly)
{
    const QString path = Write("cards.dvp", BmpCardset());
    const QString other = Write("other.dova", writers::samplePc(false, 57));

    // Read on another thread, as the program reads its start cardset.
    CardSheet read = std::async(std::launch::async, [&] { return ReadCardSheet(DovaApi(), nullptr, path); }).get();
    ASSERT_TRUE(read.Usable());
    EXPECT_EQ(read.Info.CardWidth, 88);
    ASSERT_TRUE(LoadCardset(table_, nullptr, path, read));
    // The table's own library read nothing.
    EXPECT_EQ(libraryCalls["DovaLoad"], 0) << "the sheet read before was used";
    EXPECT_EQ(table_.LoadInfo.Kind, DOVA_KIND_PCDVP);
    EXPECT_TRUE(SamePicture(table_.DeckImages[5], Entry(5)));

    // A sheet of another file is dropped and the named file read.
    ASSERT_TRUE(LoadCardset(table_, nullptr, other, read));
    EXPECT_EQ(libraryCalls["DovaLoad"], 1);
    EXPECT_EQ(table_.LoadInfo.Kind, DOVA_KIND_PC);

    // An unusable sheet read before fails as reading the file itself would, and the cardset stays.
    const QString broken = Write("broken.dvp", writers::Bytes(100, 7));
    EXPECT_FALSE(ReadCardSheet(DovaApi(), nullptr, broken).Usable());
    EXPECT_FALSE(LoadCardset(table_, nullptr, broken, ReadCardSheet(DovaApi(), nullptr, broken)));
    // The refused load leaves the earlier cardset's path in place.
    EXPECT_EQ(table_.CardsetPath, other);
}

TEST_F(CardsetLoading, CardsInRowsShowANewCardsetAtOnce)
{
    ASSERT_TRUE(LoadCardset(table_, nullptr, Write("cards.dvp", BmpCardset())));
    const int32_t r = table_.NewRow();
    table_.AddCard(table_.Row(r), table_.Deck[10], false);
    ASSERT_TRUE(LoadCardset(table_, nullptr, Write("other.dova", writers::samplePc(true, 57))));
    EXPECT_EQ(table_.LoadInfo.Kind, DOVA_KIND_PC);
    // The card in the row points at the table's face image, so it shows the new cardset's face 10
    // without being dealt again.
    EXPECT_EQ(*table_.Row(r).Cards[1].Image, table_.DeckImages[10]);
    EXPECT_FALSE(SamePicture(*table_.Row(r).Cards[1].Image, Entry(10)));
}

TEST_F(CardsetLoading, AnAmigaCardsetBringsItsOwnColoursAndEmptyImage)
{
    ASSERT_TRUE(LoadCardset(table_, nullptr, Write("amiga.dova", writers::sampleAmiga(5, false, 59))));
    ASSERT_EQ(table_.LoadInfo.AmigaKind, 1);
    EXPECT_EQ(table_.TableColor, table_.LoadInfo.PaletteColor0);
    EXPECT_EQ(table_.TableSelectColor, table_.LoadInfo.PaletteColor2);
    // The Amiga empty image is the sheet cell at x 176, y 1820: the third column and fifteenth row
    // of 88 × 130 cells.
    EXPECT_EQ(table_.EmptyImageAmiga, table_.Sheet.copy(176, 1820, 88, 130));
    EXPECT_NE(table_.EmptyImageAmiga, table_.EmptyImage);

    // With Amiga colours on, the blocked marker starts from the cardset's table colour.
    table_.AmigaColors = true;
    MakeBlockedImage(table_);
    // The blocked marker adds 0x202020 to the table colour, here the cardset's palette colour 0.
    EXPECT_EQ(table_.BlockedImage.pixel(5, 5), ToPixel(AddColor(table_.TableColor, 0x202020)));
}

TEST_F(CardsetLoading, NoUsableSheetKeepsTheCardsetWeHad)
{
    EXPECT_FALSE(LoadCardset(table_, nullptr, folder_.filePath("missing.dvp")));
    // A failure before any cardset leaves no path and a null sheet.
    EXPECT_TRUE(table_.CardsetPath.isEmpty());
    EXPECT_TRUE(table_.Sheet.isNull());
    EXPECT_FALSE(LoadCardset(table_, nullptr, QString())) << "an empty saved path before any cardset";

    const QString good = Write("cards.dvp", BmpCardset());
    ASSERT_TRUE(LoadCardset(table_, nullptr, good));
    const QImage face = table_.DeckImages[5];
    // Bytes that are no cardset, a missing file, and an empty zip archive; none of them may touch
    // the loaded cardset.
    for (const QString &bad : {Write("notes.dvp", writers::Bytes{'h', 'e', 'l', 'l', 'o'}),
                               folder_.filePath("missing.dvp"), Write("empty.zip", {})}) {
        EXPECT_FALSE(LoadCardset(table_, nullptr, bad)) << bad.toStdString();
        EXPECT_EQ(table_.CardsetPath, good);
        EXPECT_EQ(table_.DeckImages[5], face);
    }
    EXPECT_EQ(libraryCalls["DovaFree of a dead handle"], 0);
}

// Points the system's temporary folder at another while it lives, so that the extraction folders of a
// test stay out of the shared one, which another test running beside it watches.
class TemporaryFolderAt {
public:
    // Saves TMPDIR, whether it was set at all, and points it at the folder.
    explicit TemporaryFolderAt(const QString &folder)
        : before_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderAt()
    {
        // Puts back the old value, or unsets TMPDIR if it had none.
        if (had_)
            qputenv("TMPDIR", before_);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray before_;
    bool had_;
};

// Every refusal says why, in words for the player, and leaves the cardset on the table as it was.
TEST_F(CardsetLoading, ARefusalSaysWhy)
{
    const TemporaryFolderAt temporary(folder_.path());
    // On Unix Qt takes its temporary path from TMPDIR. The folder's canonical path is compared, as
    // tempPath reports it.
    ASSERT_EQ(QDir::tempPath(), QDir(folder_.path()).canonicalPath());
    const QString good = Write("cards.dvp", BmpCardset());
    const writers::Bytes &whole = BmpCardset();
    struct Case {
        const char *what;
        QString path;
        QString reason;
    } cases[] = {
        {"a file that is not there", folder_.filePath("gone.dvp"), "no such file"},
        {"an empty path", QString(), "no such file"},
        {"a text file", Write("notes.dvp", writers::Bytes(3000, 'x')), "not a cardset"},
        {"a folder", folder_.path(), "is a folder, not a file"},
        {"a header without pictures",
         Write("header.dvp", writers::Bytes(whole.begin(), whole.begin() + writers::kPcDvpHeaderBytes)),
         "not one card face of the cardset could be read"},
        {"a zip archive that is not there", folder_.filePath("gone.zip"), "no such file"},
        {"a zip archive without a cardset",
         WriteZip("texts.zip", {{"readme.txt", {'h', 'i'}}, {"set.dvp.txt", BmpCardset()}}),
         "the zip archive holds no .DOVA, .DVP or .DECK entry"},
        {"a zip archive whose cardset is none", WriteZip("junk.zip", {{"set.dvp", writers::Bytes(500, 'x')}}),
         "not a cardset"},
        {"a text file named .zip", Write("notes.zip", writers::Bytes(3000, 'x')), "not a zip archive"},
    };
    ASSERT_TRUE(LoadCardset(table_, nullptr, good));
    const QImage face = table_.DeckImages[5];
    for (const Case &c : cases) {
        // Each reason is matched as a whole, and the cardset loaded before must stay: same path,
        // same face.
        const common::Status loaded = LoadCardset(table_, nullptr, c.path);
        EXPECT_FALSE(loaded.Ok()) << c.what;
        EXPECT_EQ(loaded.Reason(), c.reason) << c.what;
        EXPECT_EQ(table_.CardsetPath, good) << c.what;
        EXPECT_EQ(table_.DeckImages[5], face) << c.what;
    }
    // The sheet read before loading carries the same reason.
    EXPECT_EQ(ReadCardSheet(DovaApi(), nullptr, folder_.filePath("gone.dvp")).Reason, "no such file");
    // A sheet that reads carries an empty reason.
    EXPECT_TRUE(ReadCardSheet(DovaApi(), nullptr, good).Reason.isEmpty());
}

// Folders of ours in the system's temporary folder.
QStringList OurTemporaryFolders()
{
    // Only folders whose names start with tablino- count.
    return QDir(QDir::tempPath()).entryList({"tablino-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

TEST_F(CardsetLoading, CardsetsInsideZipArchives)
{
    const QStringList before = OurTemporaryFolders();
    struct Case {
        std::string entry;
        bool loads;
    } cases[] = {{"set.dvp", true}, {"SET.DVP", true}, {"cards/deep/set.Dvp", true}, {"../x/evil.dvp", true},
                 {"set.dvp.txt", false}};
    for (const Case &c : cases) {
        TCardtable table;
        const QString zip = WriteZip("cards.zip", {{"readme.txt", {'h', 'i'}}, {c.entry, BmpCardset()}});
        EXPECT_EQ(LoadCardset(table, nullptr, zip).Ok(), c.loads) << c.entry;
        if (c.loads) {
            EXPECT_EQ(table.CardsetPath, zip);
            EXPECT_TRUE(SamePicture(table.DeckImages[52], Entry(52))) << c.entry;
        }
        // The escaping entry would have landed here.
        EXPECT_FALSE(QFile::exists(folder_.filePath("x/evil.dvp")));
    }
    // The temporary folders after the loads must match those before, so none is left behind.
    EXPECT_EQ(OurTemporaryFolders(), before) << "the extraction folder is removed afterwards";
}

TEST_F(CardsetLoading, AUsersFileOfTheSameNameInTheTemporaryFolderSurvives)
{
    // A name carrying the process id, so that tests running side by side use different files. The
    // zip archive holds an entry of the same name.
    const QString name = QStringLiteral("tablino-users-%1.dvp").arg(QCoreApplication::applicationPid());
    const QString users = QDir(QDir::tempPath()).filePath(name);
    {
        QFile file(users);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    const QString zip = WriteZip("cards.zip", {{name.toStdString(), BmpCardset()}});
    EXPECT_TRUE(LoadCardset(table_, nullptr, zip));
    QFile file(users);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Extraction must not overwrite or remove a file already in the temporary folder.
    EXPECT_EQ(file.readAll(), QByteArray("the user's own file"));
    file.remove();
}

TEST_F(CardsetLoading, PreviewAndDescriptionForTheBrowser)
{
    const QString plain = Write("cards.dvp", BmpCardset());
    const QString zip = WriteZip("cards.zip", {{"in.dvp", BmpCardset()}});
    for (const QString &path : {plain, zip}) {
        // Counting restarts for each path, since both rounds expect exactly one call of each.
        CountLibraryCalls(table_);
        QImage bitmap;
        CardsetInfo info{};
        LoadPreview(table_.Dova, nullptr, bitmap, info, path);
        EXPECT_EQ(bitmap.size(), QSize(88, 130)) << path.toStdString();
        // The preview is face 1 at its natural size, and one load, one info call and one free
        // serve it, for the plain file and the zipped one alike.
        EXPECT_TRUE(SamePicture(bitmap, Entry(1))) << "the first face, unchanged at its own size";
        EXPECT_EQ(info.Kind, DOVA_KIND_PCDVP);
        EXPECT_EQ(info.CardCount, 57);
        EXPECT_EQ(libraryCalls["PreviewCard"], 1);
        EXPECT_EQ(libraryCalls["DovaInfo"], 1);
        EXPECT_EQ(libraryCalls["DovaFree"], 1);
    }
}

} // namespace
