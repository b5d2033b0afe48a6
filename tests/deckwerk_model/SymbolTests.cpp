// Symbol sets and their stamping: the menu with "FOUT" for a missing number, the keys and their
// numbers, single and dual sheets stamped onto the 52 faces of the strip (never into a slot's
// picture, never over a neighbouring card), a missing sheet, and the sets the build makes.
#include "CardSymbols.h"
#include "EditorModel.h"
#include "PictureCodecs.h"
#include "ProgramFolder.h"
#include "StripDrawing.h"
#include "SymbolSet.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

namespace deckwerk {
namespace {

using test::CellColour;
using test::CellSheet;
using test::Flat;
using test::Pixel;

// The expected lists show how many entries are read: menu-176 has two keys, so entries 1 and 2 are
// read, entry 2 is absent and shows as "FOUT", and 3=Third is never reached. An ini without the
// section gives only "None".
TEST(SymbolMenu, ReadsEntriesOneToTheCountAndShowsFoutForAGap)
{
    const common::IniFile ini = common::IniFile::Parse("[menu-176]\n1=Corners\n3=Third\n[MENU-88]\n1=Small one\n");
    EXPECT_EQ(SymbolMenu(ini, 176), QStringList({"None", "Corners", "FOUT"}));
    EXPECT_EQ(SymbolMenu(ini, 88), QStringList({"None", "Small one"}));
    EXPECT_EQ(SymbolMenu(common::IniFile(), 176), QStringList({"None"}));
}

TEST(SymbolSet, ReadsNumbersInDecimalAndHexadecimalAndTakesTheDefaultForAnythingElse)
{
    struct Case {
        const char *text;
        std::optional<int32_t> value;
    };
    // Accepted: spaces around the number, a leading sign, hexadecimal after 0x, 0X or $ (also
    // behind a sign, so -$10 is -16), and both ends of int32_t. Refused: one past the int32_t
    // maximum, 0x100000000 (2^32), empty text, trailing letters, a bare prefix, hexadecimal digits
    // without a prefix, and a space between sign and digits.
    const Case cases[] = {
        {"26", 26},
        {" 46 ", 46},
        {"-1", -1},
        {"+7", 7},
        {"0x1A", 26},
        {"0X1a", 26},
        {"$1A", 26},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"0x100000000", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12px", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1A", std::nullopt},
        {"- 5", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseIniInteger(QString::fromLatin1(c.text)), c.value) << "\"" << c.text << "\"";

    // The key names are spelled in other cases here (symbolwidth, SYMBOLHEIGHT), 0x10 and $20 give
    // 16 and 32, and the spaces around the file name are trimmed.
    const common::IniFile ini = common::IniFile::Parse("[2-176]\nsymbolwidth=0x10\nSYMBOLHEIGHT=$20\nDualSymbol=2\n"
                                                       "XOffset1=4\nYOffset1=abc\nXOffset2=10\nXOffset3=0\nYOffset3=0\n"
                                                       "SymbolFile= sheet.bmp \n");
    const TSymbolSet set = ReadSymbolSet(ini, "2-176", 176);
    EXPECT_EQ(set.SymbolWidth, 16);
    EXPECT_EQ(set.SymbolHeight, 32);
    EXPECT_FALSE(set.Dual()) << "DualSymbol=2 is the single layout";
    // InUse(i) looks at XOffset(i+1) and YOffset(i+1). A position counts only when both numbers
    // are read, and YOffset1=abc falls back to -1, so position 0 stays unused.
    EXPECT_FALSE(set.InUse(0)) << "YOffset1 is no number: -1";
    EXPECT_FALSE(set.InUse(1)) << "XOffset2 without YOffset2";
    EXPECT_TRUE(set.InUse(2)) << "0 and 0 is a place";
    EXPECT_FALSE(set.InUse(3));
    EXPECT_EQ(set.SymbolFile, "sheet.bmp");

    // Section 1-88 is absent, so every value is a default: a 26 by 46 glyph, no positions, and a
    // sheet name built from the card width passed in, 88.
    const TSymbolSet defaults = ReadSymbolSet(ini, "1-88", 88);
    EXPECT_EQ(defaults.SymbolWidth, 26);
    EXPECT_EQ(defaults.SymbolHeight, 46);
    EXPECT_FALSE(defaults.AnyInUse());
    EXPECT_EQ(defaults.SymbolFile, "black-symbolsbig-88.bmp");
}

class Symbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lines end in CRLF. 1-176 sets only position 1 at (4,4), so it keeps the default size and
        // sheet. 2-176 is dual with 20 by 20 glyphs (0x14 is 20) and position 2 at $64, which is
        // 100. 4-176 puts the glyph near the card's bottom right corner. 5-176 is dual with only
        // position 2, but on the default single sheet. 6-176 has DualSymbol=2.
        folder.WriteIni("[Menu-176]\r\n1=Single\r\n2=Dual\r\n3=Missing sheet\r\n4=Near the edge\r\n5=Dual on a single "
                        "sheet\r\n6=Two\r\n"
                        "[1-176]\r\nXOffset1=4\r\nYOffset1=4\r\n"
                        "[2-176]\r\nSymbolWidth=20\r\nSymbolheight=0x14\r\nDualSymbol=1\r\nXOffset1=4\r\nYOffset1=4\r\n"
                        "XOffset2=$64\r\nYOffset2=4\r\nSymbolFile=dual.bmp\r\n"
                        "[3-176]\r\nXOffset1=4\r\nYOffset1=4\r\nSymbolFile=missing.bmp\r\n"
                        "[4-176]\r\nXOffset1=170\r\nYOffset1=250\r\n"
                        "[5-176]\r\nDualSymbol=1\r\nXOffset2=4\r\nYOffset2=4\r\n"
                        "[6-176]\r\nDualSymbol=2\r\nXOffset1=4\r\nYOffset1=4\r\n");
        // The default sheet has 13 columns of 26 by 46 cells, one per rank. The dual sheet has 14
        // columns of 20 by 20: column 0 is read for the suit and columns 1 to 13 for the ranks.
        folder.WriteSheet("black-symbolsbig-176.bmp", CellSheet(13, 26, 46));
        folder.WriteSheet("dual.bmp", CellSheet(14, 20, 20));
    }

    // The strip after choosing item `item`, which must stamp without failing.
    QImage Stamped(EditorModel &model, int32_t item)
    {
        const common::Status status = model.ChooseSymbolSet(item);
        EXPECT_TRUE(status.Ok()) << status.Reason().toStdString();
        return model.Strip();
    }

    test::ProgramFolder folder;
};

TEST_F(Symbols, SingleSetStampsEachFacesGlyphFromItsRankAndSuitCell)
{
    EditorModel model(folder.Path(), CardSize::Big);
    ASSERT_EQ(model.SymbolSetNames(), QStringList({"None", "Single", "Dual", "Missing sheet", "Near the edge",
                                                   "Dual on a single sheet", "Two"}));
    const QImage plain = Stamped(model, 0);
    const QImage strip = Stamped(model, 1);
    EXPECT_EQ(model.SymbolSection(), "1-176");
    EXPECT_EQ(Pixel(strip, 182, 5), CellColour(0, 0)) << "slot 1, the ace of suit 0, at (182, 5)";
    // Slot f+1 holds face f, cells are 177 pixels apart, and offsets count from the card's top
    // left at (cell*177+1, 1), so (4,4) lands at x=(f+1)*177+5, y=5. Face f is rank f/4 of suit
    // f%4: face 51 is rank 12 of suit 3, at x=52*177+5=9209.
    for (int f = 0; f < 52; ++f) {
        const int x = (f + 1) * 177 + 5, y = 5;
        const QRgb colour = CellColour(f / 4, f % 4);
        EXPECT_EQ(Pixel(strip, x, y), colour) << "face " << f;
        EXPECT_EQ(Pixel(strip, x + 25, y + 45), colour) << "face " << f;
        // Cell pixel (1,1) must let the white picture through, so transparent parts of the sheet
        // are not copied.
        EXPECT_EQ(Pixel(strip, x + 1, y + 1), kWhite) << "transparent: the picture shows, face " << f;
        EXPECT_EQ(Pixel(strip, x + 26, y), kWhite) << "one glyph wide, face " << f;
        EXPECT_EQ(Pixel(strip, x, y + 46), kWhite) << "one glyph high, face " << f;
    }
    // Cell 0 and cells 53 to 56 hold no face, so their frame rectangles must equal the plain
    // strip.
    for (const int cell : {0, 53, 54, 55, 56}) {
        const QRect rect = model.Geometry().FrameRect(cell);
        EXPECT_EQ(strip.copy(rect), plain.copy(rect)) << "no symbols on cell " << cell;
    }
    for (int32_t s = 0; s < kSlotCount; ++s)
        EXPECT_EQ(model.Slot(s).Image, Flat({174, 258}, kWhite)) << "the slot's picture stays free of symbols";

    EXPECT_EQ(Stamped(model, 0), plain) << "None after a set: pictures without symbols";
}

TEST_F(Symbols, DualSetStampsTheSuitAtPositionOneAndTheRankAtPositionTwo)
{
    EditorModel model(folder.Path(), CardSize::Big);
    const QImage strip = Stamped(model, 2);
    // The suit glyph at (4,4) spans card columns and rows 4 to 23, hence the checks at +4,5 and
    // +23,24. The rank glyph at (100,4) takes column rank+1, so the king, rank 12, reads column
    // 13.
    const int king3 = 52 * 177 + 1; // slot 52: face 51, the king of suit 3
    EXPECT_EQ(Pixel(strip, king3 + 4, 5), CellColour(0, 3));
    EXPECT_EQ(Pixel(strip, king3 + 23, 24), CellColour(0, 3));
    EXPECT_EQ(Pixel(strip, king3 + 100, 5), CellColour(13, 3));
    EXPECT_EQ(Pixel(strip, king3 + 24, 5), kWhite) << "20 pixels wide";
    const int ace0 = 1 * 177 + 1;
    EXPECT_EQ(Pixel(strip, ace0 + 4, 5), CellColour(0, 0));
    EXPECT_EQ(Pixel(strip, ace0 + 100, 5), CellColour(1, 0)) << "rank 0 in column 1";
    // Face 5 is rank 5/4=1 of suit 5%4=1, so its rank glyph comes from column 2.
    const int two1 = 6 * 177 + 1; // face 5: rank 1 of suit 1
    EXPECT_EQ(Pixel(strip, two1 + 4, 5), CellColour(0, 1));
    EXPECT_EQ(Pixel(strip, two1 + 100, 5), CellColour(2, 1));
}

TEST_F(Symbols, DualSymbolTwoIsTheSingleLayout)
{
    EditorModel model(folder.Path(), CardSize::Big);
    const QImage strip = Stamped(model, 6);
    // Slot 5 holds face 4, rank 1 of suit 0. The single layout takes the rank's column 1, while a
    // dual position 1 would take column 0.
    EXPECT_EQ(Pixel(strip, 5 * 177 + 5, 5), CellColour(1, 0)) << "slot 5 (rank 1): column 1, not the suit's column 0";
}

TEST_F(Symbols, MissingSheetStopsTheStampingWithItsNameAndKeepsFramesAndPictures)
{
    EditorModel model(folder.Path(), CardSize::Big);
    model.Slot(3).Image = Flat({174, 258}, 0xFF00C000);
    const common::Status status = model.ChooseSymbolSet(3);
    ASSERT_FALSE(status.Ok());
    EXPECT_TRUE(status.Reason().contains("missing.bmp")) << status.Reason().toStdString();
    EXPECT_TRUE(status.Reason().contains("no such file")) << status.Reason().toStdString();
    // Card (1,1) is the picture, card (0,0) the frame, and card (4,4) is where the glyph would go.
    // Together they show that drawing went on right up to the glyph.
    EXPECT_EQ(Pixel(model.Strip(), 3 * 177 + 2, 2), 0xFF00C000u) << "the pictures are drawn";
    EXPECT_EQ(Pixel(model.Strip(), 3 * 177 + 1, 1), kBlack) << "and the frames";
    EXPECT_EQ(Pixel(model.Strip(), 3 * 177 + 5, 5), 0xFF00C000u) << "but no glyph";
    EXPECT_EQ(model.SymbolSetIndex(), 3);

    const std::optional<EditorMessage> message = model.Flipcard();
    EXPECT_EQ(message, SelectCardMessage());
    // A left click inside slot 3's card selects it, so the flip reaches the refresh, which fails
    // on the sheet and passes on the same reason as an error.
    ASSERT_TRUE(model.StripMouseDown(3 * 177 + 5, MouseButton::Left).Ok());
    const Outcome flipped = model.Flipcard();
    ASSERT_TRUE(flipped.has_value()) << "the refresh after a flip reports the sheet";
    EXPECT_EQ(flipped->MessageCaption, Caption::Error);
    EXPECT_EQ(flipped->Text, status.Reason());
}

TEST_F(Symbols, NoneNeedsNoSheet)
{
    test::ProgramFolder empty; // no deckwerk.ini, no sheets
    EditorModel model(empty.Path(), CardSize::Small);
    EXPECT_EQ(model.SymbolSetNames(), QStringList{"None"});
    const common::Status status = model.RefreshCards();
    EXPECT_TRUE(status.Ok()) << status.Reason().toStdString();
}

TEST_F(Symbols, AGlyphNeverPaintsANeighbouringCard)
{
    EditorModel model(folder.Path(), CardSize::Big);
    const QImage plain = Stamped(model, 0);
    const QImage strip = Stamped(model, 4); // at (170, 250): 26 x 46 reaches 20 columns and 36 rows past the card
    // For each cell, the columns left and right of the card over the whole height, row 0 above it
    // and row 261 below it (the card takes rows 1 to 260) must match the strip without symbols.
    // ASSERT stops at the first stray pixel.
    for (int cell = 0; cell < kSlotCount; ++cell) {
        const QRect card = model.Geometry().FrameRect(cell);
        for (int y = 0; y < strip.height(); ++y)
            for (const int x : {card.left() - 1, card.right() + 1})
                ASSERT_EQ(Pixel(strip, x, y), Pixel(plain, x, y))
                    << "outside cell " << cell << " at " << x << ", " << y;
        for (int x = card.left(); x <= card.right(); ++x)
            ASSERT_EQ(Pixel(strip, x, 0), Pixel(plain, x, 0)) << "above the card";
        for (int x = card.left(); x <= card.right(); ++x)
            ASSERT_EQ(Pixel(strip, x, 261), Pixel(plain, x, 261)) << "below the card";
    }
    // Card (170,250) is x0+170, y=251, the glyph's first pixel. Card (175,259) is x0+175, y=260,
    // the card's last pixel. So the glyph is cut to 6 by 10 pixels.
    const int x0 = 1 * 177 + 1;
    EXPECT_EQ(Pixel(strip, x0 + 170, 251), CellColour(0, 0)) << "the part inside the card is stamped";
    EXPECT_EQ(Pixel(strip, x0 + 175, 260), CellColour(0, 0)) << "up to the card's last pixel";
}

TEST_F(Symbols, CellsOutsideTheSheetAreTransparent)
{
    // A dual set on the 13-column single sheet: the kings' rank cell, column 13, lies beyond it.
    EditorModel model(folder.Path(), CardSize::Big);
    const QImage strip = Stamped(model, 5);
    for (int suit = 0; suit < 4; ++suit) {
        // The king of suit s is face 48+s in slot 49+s and needs column 13, which lies beyond the
        // sheet, so the white picture shows. The queen, face 44+s in slot 45+s, needs column 12,
        // the sheet's last.
        const int king = (49 + suit) * 177 + 1;
        EXPECT_EQ(Pixel(strip, king + 4, 5), kWhite) << "king of suit " << suit;
        const int queen = (45 + suit) * 177 + 1;
        EXPECT_EQ(Pixel(strip, queen + 4, 5), CellColour(12, suit)) << "queen of suit " << suit;
    }
}

TEST_F(Symbols, SheetsThatAreNoPicturesAreRefusedWithTheirReason)
{
    const QString path = QDir(folder.Path()).filePath("symbols/black-symbolsbig-176.bmp");
    EXPECT_TRUE(LoadSymbolSheet(path).Ok());
    QFile file(QDir(folder.Path()).filePath("symbols/short.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A 24-bit BMP of two 10 by 10 cells loses its last seven bytes, so its pixel data ends early.
    QByteArray bytes = cardsetfile::encodeBmp24(CellSheet(2, 10, 10));
    file.write(bytes.left(bytes.size() - 7));
    file.close();
    const common::Result<QImage> cut = LoadSymbolSheet(file.fileName());
    ASSERT_FALSE(cut.Ok());
    EXPECT_TRUE(cut.Reason().contains("short.bmp")) << cut.Reason().toStdString();

    const common::Result<QImage> folderSheet = LoadSymbolSheet(QDir(folder.Path()).filePath("symbols"));
    ASSERT_FALSE(folderSheet.Ok());
    EXPECT_TRUE(folderSheet.Reason().contains("folder")) << folderSheet.Reason().toStdString();
}

// The symbol sets the build writes into share/deckwerk: every one of both card sizes loads its sheet
// and stamps all 52 faces, and nothing else.
TEST(BuiltSymbolSets, LoadAndStampEveryFaceOfBothCardSizes)
{
    const QString folder = QStringLiteral(DECKWERK_ASSET_DIR);
    ASSERT_TRUE(QDir(folder).exists("deckwerk.ini")) << folder.toStdString();
    for (const CardSize size : {CardSize::Big, CardSize::Small}) {
        EditorModel model(folder, size);
        const QStringList names = model.SymbolSetNames();
        ASSERT_GE(names.size(), 2) << "width " << model.CardWidth();
        EXPECT_FALSE(names.contains("FOUT"));
        ASSERT_TRUE(model.RefreshCards().Ok());
        const QImage plain = model.Strip();
        for (int32_t item = 1; item < names.size(); ++item) {
            const common::Status status = model.ChooseSymbolSet(item);
            ASSERT_TRUE(status.Ok()) << names[item].toStdString() << ": " << status.Reason().toStdString();
            const QImage strip = model.Strip();
            for (int32_t cell = 0; cell < kSlotCount; ++cell) {
                const QRect card = model.Geometry().FrameRect(cell);
                const bool changed = strip.copy(card) != plain.copy(card);
                EXPECT_EQ(changed, IsFaceSlot(cell))
                    << names[item].toStdString() << ", width " << model.CardWidth() << ", cell " << cell;
            }
            // Outside the cards, only what the sets are allowed to touch: nothing.
            for (int32_t cell = 0; cell <= kSlotCount; ++cell) {
                // Column cell*(CardWidth+1) is the one-pixel gap left of each card, and for the
                // last value of cell the one right of the last card, so no glyph may spill into
                // it.
                const int x = cell * (model.CardWidth() + 1);
                EXPECT_EQ(strip.copy(x, 0, 1, strip.height()), plain.copy(x, 0, 1, plain.height()));
            }
        }
    }
}

} // namespace
} // namespace deckwerk
