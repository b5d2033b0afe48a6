// The card strip: its size for both card sizes, frames, pictures and selection marks where the
// cells put them, the border colours, clicks with and without "Switchcard", "New" and the size change.
#include "EditorModel.h"
#include "ProgramFolder.h"
#include "StripDrawing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

using test::Flat;
using test::Pixel;

// An opaque green that the strip itself never draws, so a green pixel can only come from a slot
// picture.
constexpr QRgb kGreen = 0xFF00C000;

// Whether the outline of `rect` is all `colour`.
bool OutlineIs(const QImage &strip, const QRect &rect, QRgb colour)
{
    // Walks the top and bottom rows, then the left and right columns. QRect's right() is left +
    // width − 1, so QRect(0, 0, 178, 262) tests columns 0 and 177.
    for (int x = rect.left(); x <= rect.right(); ++x)
        if (Pixel(strip, x, rect.top()) != colour || Pixel(strip, x, rect.bottom()) != colour)
            return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (Pixel(strip, rect.left(), y) != colour || Pixel(strip, rect.right(), y) != colour)
            return false;
    return true;
}

// Each test gets its own ProgramFolder, whose path serves as the model's source directory.
class Strip : public ::testing::Test {
protected:
    test::ProgramFolder folder;
};

TEST_F(Strip, HasTheSizeOfBothCardSizesWithWhiteSlotsAndNothingSelected)
{
    struct Case {
        CardSize size;
        QSize strip, picture;
    };
    for (const Case &c :
         {Case{CardSize::Big, {10090, 262}, {174, 258}}, Case{CardSize::Small, {5074, 132}, {86, 128}}}) {
        const EditorModel model(folder.Path(), c.size);
        EXPECT_EQ(model.Strip().size(), c.strip);
        EXPECT_EQ(model.Strip().format(), QImage::Format_RGB32);
        EXPECT_EQ(model.SelectedCard(), -1);
        for (int32_t s = 0; s < kSlotCount; ++s) {
            EXPECT_EQ(model.Slot(s).Image, Flat(c.picture, kWhite)) << "slot " << s;
            EXPECT_TRUE(model.Slot(s).SourceFile.isEmpty());
        }
        EXPECT_EQ(model.SymbolSetNames(), QStringList{"None"}) << "no deckwerk.ini: only None";
    }
}

TEST(CardSize, FollowsTheScreenHeight)
{
    // 1024 is the smallest screen height that gives Big cards.
    EXPECT_EQ(CardSizeForScreen(1024), CardSize::Big);
    EXPECT_EQ(CardSizeForScreen(1023), CardSize::Small);
    EXPECT_EQ(StripAreaHeight(CardSize::Big), 285);
    EXPECT_EQ(StripAreaHeight(CardSize::Small), 155);
}

TEST_F(Strip, DrawsFramesAroundThePicturesOfTheirSlots)
{
    EditorModel model(folder.Path(), CardSize::Big);
    model.Slot(3).Image = Flat({174, 258}, kGreen);
    model.Slot(56).Image = Flat({174, 258}, kGreen);
    ASSERT_TRUE(model.RefreshCards().Ok());
    const QImage &strip = model.Strip();
    for (const int cell : {0, 3, 56}) {
        // Cell n starts at column n × 177. Its mark box is 178 × 262 from there, the black frame
        // is the 176 × 260 box one pixel in, and the picture begins two pixels in.
        const int left = cell * 177;
        EXPECT_TRUE(OutlineIs(strip, QRect(left + 1, 1, 176, 260), kBlack)) << "frame of cell " << cell;
        EXPECT_TRUE(OutlineIs(strip, QRect(left, 0, 178, 262), kWhite)) << "no mark around cell " << cell;
        const QRgb inside = cell == 0 ? kWhite : kGreen;
        EXPECT_EQ(Pixel(strip, left + 2, 2), inside) << "picture's first pixel, cell " << cell;
        EXPECT_EQ(Pixel(strip, left + 175, 259), inside) << "picture's last pixel, cell " << cell;
    }
    EXPECT_EQ(Pixel(strip, 4 * 177 + 2, 2), kWhite) << "cell 4 keeps its own picture";
    // The saved card is the framed picture without the mark: black frame at (0, 0), picture from
    // (1, 1).
    EXPECT_EQ(model.SavedCard(3).size(), QSize(176, 260));
    EXPECT_EQ(Pixel(model.SavedCard(3), 0, 0), kBlack);
    EXPECT_EQ(Pixel(model.SavedCard(3), 1, 1), kGreen);
}

TEST_F(Strip, MarksTheSelectedCardInRedAndTakesTheMarkAwayAgain)
{
    EditorModel model(folder.Path(), CardSize::Small);
    // Small cells are 89 apart but a mark is 90 wide, so mark 5 spans columns 445 to 534 and
    // shares its last column with cell 6.
    const QRect mark5(5 * 89, 0, 90, 132), mark9(9 * 89, 0, 90, 132);
    ASSERT_TRUE(model.StripMouseDown(5 * 89 + 40, MouseButton::Left).Ok());
    EXPECT_EQ(model.SelectedCard(), 5);
    EXPECT_TRUE(OutlineIs(model.Strip(), mark5, kMarkRed));
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(5 * 89 + 1, 1, 88, 130), kBlack)) << "the frame inside the mark stays";

    ASSERT_TRUE(model.StripMouseDown(9 * 89, MouseButton::Left).Ok());
    EXPECT_EQ(model.SelectedCard(), 9) << "the mark's own column belongs to the cell";
    EXPECT_TRUE(OutlineIs(model.Strip(), mark5, kWhite));
    EXPECT_TRUE(OutlineIs(model.Strip(), mark9, kMarkRed));

    // A right click anywhere in the strip drops the selection and repaints the mark in the
    // background colour.
    ASSERT_TRUE(model.StripMouseDown(0, MouseButton::Right).Ok());
    EXPECT_EQ(model.SelectedCard(), -1);
    EXPECT_TRUE(OutlineIs(model.Strip(), mark9, kWhite));

    // A right click with nothing selected changes nothing but the strip's first column.
    const QImage before = model.Strip();
    ASSERT_TRUE(model.StripMouseDown(300, MouseButton::Right).Ok());
    EXPECT_EQ(model.SelectedCard(), -1);
    EXPECT_EQ(model.Strip().copy(1, 0, 5073, 132), before.copy(1, 0, 5073, 132));

    // The strip's last column lies beyond cell 56 and selects it.
    ASSERT_TRUE(model.StripMouseDown(5073, MouseButton::Left).Ok());
    // 5073 divided by 89 gives 57, one past the last slot. The expected 56 shows that such a
    // column counts as the last cell.
    EXPECT_EQ(model.SelectedCard(), 56);
}

TEST_F(Strip, WithWhiteBorderHasWhiteFramesOnBlueAndTakesMarksAwayInBlue)
{
    EditorModel model(folder.Path(), CardSize::Big);
    // Card 2 is selected before the colour change, so the test can see that the mark survives the
    // redraw.
    ASSERT_TRUE(model.StripMouseDown(2 * 177 + 10, MouseButton::Left).Ok());
    ASSERT_TRUE(model.SetBorderColor(BorderColor::White).Ok());
    const QImage &strip = model.Strip();
    EXPECT_TRUE(OutlineIs(strip, QRect(1, 1, 176, 260), kWhite));
    EXPECT_EQ(Pixel(strip, 0, 0), kBlue);
    EXPECT_EQ(Pixel(strip, 10089, 0), kBlue) << "the whole strip, its last columns included";
    EXPECT_EQ(Pixel(strip, 10050, 261), kBlue);
    EXPECT_TRUE(OutlineIs(strip, QRect(2 * 177, 0, 178, 262), kMarkRed)) << "the selected card keeps its mark";

    ASSERT_TRUE(model.StripMouseDown(0, MouseButton::Right).Ok());
    // After deselection the mark's outline takes the background colour, blue here rather than
    // white.
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(2 * 177, 0, 178, 262), kBlue));

    ASSERT_TRUE(model.SetBorderColor(BorderColor::Black).Ok());
    // Back on black, the background is white again, down to the last column.
    EXPECT_EQ(Pixel(model.Strip(), 10089, 0), kWhite);
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(1, 1, 176, 260), kBlack));
}

TEST_F(Strip, SwitchModeExchangesTwoCardsAndEndsWithNothingSelected)
{
    EditorModel model(folder.Path(), CardSize::Big);
    model.Slot(5).Image = Flat({174, 258}, kGreen);
    model.Slot(5).SourceFile = "five.jpg";
    model.Slot(9).Image = test::Pattern({174, 258}, 9);
    model.Slot(9).SourceFile = "nine.bmp";
    const QImage five = model.Slot(5).Image, nine = model.Slot(9).Image;
    ASSERT_TRUE(model.RefreshCards().Ok());
    model.SetSwitchMode(true);

    // The two clicks land 90 and 3 pixels into their cells: any column of a cell selects it.
    ASSERT_TRUE(model.StripMouseDown(5 * 177 + 90, MouseButton::Left).Ok());
    EXPECT_EQ(model.SelectedCard(), 5) << "the first click selects";
    ASSERT_TRUE(model.StripMouseDown(9 * 177 + 3, MouseButton::Left).Ok());
    // In switch mode the second click swaps both pictures and source paths and clears the
    // selection instead of selecting card 9.
    EXPECT_EQ(model.SelectedCard(), -1);
    EXPECT_EQ(model.Slot(5).Image, nine);
    EXPECT_EQ(model.Slot(9).Image, five);
    EXPECT_EQ(model.Slot(5).SourceFile, "nine.bmp");
    EXPECT_EQ(model.Slot(9).SourceFile, "five.jpg");
    EXPECT_EQ(model.Strip().copy(5 * 177 + 2, 2, 174, 258), nine) << "the strip shows the switch";
    EXPECT_EQ(model.Strip().copy(9 * 177 + 2, 2, 174, 258), five);
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(5 * 177, 0, 178, 262), kWhite)) << "no mark left";
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(9 * 177, 0, 178, 262), kWhite));

    // Without switch mode a second click only moves the selection.
    model.SetSwitchMode(false);
    ASSERT_TRUE(model.StripMouseDown(5 * 177 + 90, MouseButton::Left).Ok());
    ASSERT_TRUE(model.StripMouseDown(9 * 177 + 90, MouseButton::Left).Ok());
    EXPECT_EQ(model.SelectedCard(), 9);
    // Slot 5 still holds the picture swapped in earlier; the plain second click changed no slot.
    EXPECT_EQ(model.Slot(5).Image, nine);
}

TEST_F(Strip, SwitchCardIgnoresNumbersOutsideTheSlots)
{
    EditorModel model(folder.Path(), CardSize::Small);
    model.Slot(56).Image = Flat({86, 128}, kGreen);
    // 57 lies one past the last slot and −1 before the first; neither call may touch slot 56.
    model.SwitchCard(56, 57);
    model.SwitchCard(-1, 56);
    EXPECT_EQ(model.Slot(56).Image, Flat({86, 128}, kGreen));
}

TEST_F(Strip, SizeChangeKeepsTheSizeInForceAndRebuildsForTheOther)
{
    EditorModel model(folder.Path(), CardSize::Big);
    model.Slot(7).Image = Flat({174, 258}, kGreen);
    model.Slot(7).SourceFile = "seven.jpg";
    ASSERT_TRUE(model.StripMouseDown(7 * 177 + 5, MouseButton::Left).Ok());

    // SetCardSize returns whether the size actually changed. Choosing the size already in force
    // keeps pictures and selection.
    EXPECT_FALSE(model.SetCardSize(CardSize::Big));
    EXPECT_EQ(model.Slot(7).Image, Flat({174, 258}, kGreen)) << "choosing Big while Big keeps the pictures";
    EXPECT_EQ(model.SelectedCard(), 7);

    // A real change rebuilds for Small: the 88 × 130 card, white pictures, empty paths and no
    // selection.
    EXPECT_TRUE(model.SetCardSize(CardSize::Small));
    EXPECT_EQ(model.CardWidth(), 88);
    EXPECT_EQ(model.CardHeight(), 130);
    EXPECT_EQ(model.Strip().size(), QSize(5074, 132));
    EXPECT_EQ(model.SelectedCard(), -1);
    EXPECT_EQ(model.Slot(7).Image, Flat({86, 128}, kWhite));
    EXPECT_TRUE(model.Slot(7).SourceFile.isEmpty());
    // The frame now sits at 7 × 89 + 1, the Small cell spacing.
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(7 * 89 + 1, 1, 88, 130), kBlack));
}

TEST_F(Strip, NewClearsEverySlotAndKeepsTheSelection)
{
    EditorModel model(folder.Path(), CardSize::Small);
    for (int32_t s = 0; s < kSlotCount; ++s) {
        model.Slot(s).Image = test::Pattern({86, 128}, s);
        model.Slot(s).SourceFile = QString::number(s);
    }
    ASSERT_TRUE(model.RefreshCards().Ok());
    ASSERT_TRUE(model.StripMouseDown(12 * 89 + 1, MouseButton::Left).Ok());
    // New yields nullopt here. It clears the slot data but leaves the selection and its red mark
    // standing.
    EXPECT_EQ(model.New(), std::nullopt);
    for (int32_t s = 0; s < kSlotCount; ++s) {
        EXPECT_EQ(model.Slot(s).Image, Flat({86, 128}, kWhite)) << "slot " << s;
        EXPECT_TRUE(model.Slot(s).SourceFile.isEmpty());
    }
    // The strip is redrawn as well, not only the slot data.
    EXPECT_EQ(model.Strip().copy(12 * 89 + 2, 2, 86, 128), Flat({86, 128}, kWhite));
    EXPECT_EQ(model.SelectedCard(), 12);
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(12 * 89, 0, 90, 132), kMarkRed));
    EXPECT_TRUE(OutlineIs(model.Strip(), QRect(12 * 89 + 1, 1, 88, 130), kBlack));
}

TEST_F(Strip, DoubleClickNamesTheSelectedSlotsSourceFileOnlyWhenItExists)
{
    EditorModel model(folder.Path(), CardSize::Small);
    // Only photo.bmp is created. gone.bmp is never written, and a folder path is tried last.
    const QString existing = QDir(folder.Path()).filePath("photo.bmp");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    model.Slot(4).SourceFile = existing;
    model.Slot(5).SourceFile = QDir(folder.Path()).filePath("gone.bmp");
    // An empty result means no card is selected, the file is missing, or the path names a folder.
    EXPECT_TRUE(model.StripDoubleClick().isEmpty()) << "nothing selected";
    ASSERT_TRUE(model.StripMouseDown(4 * 89 + 10, MouseButton::Left).Ok());
    EXPECT_EQ(model.StripDoubleClick(), existing);
    ASSERT_TRUE(model.StripMouseDown(5 * 89 + 10, MouseButton::Left).Ok());
    EXPECT_TRUE(model.StripDoubleClick().isEmpty());
    model.Slot(5).SourceFile = folder.Path();
    EXPECT_TRUE(model.StripDoubleClick().isEmpty()) << "a folder is no picture file";
}

} // namespace
} // namespace deckwerk
