// Painting the table on a headless window: background, rows, markers, dragged rows, the selection
// frame, and which drawing happens at once and which on the next paint.
#include "Cardset.h"
#include "Rendering.h"
#include "TableSupport.h"

using namespace tablino;
using namespace tabletest;

namespace {

class Rendering : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // These tests use the same 88 by 130 cardset as the pointer tests.
        ASSERT_TRUE(LoadCardset(table_, nullptr, Write("cards.dvp", writers::samplePcDvpBmp(88, 130, 24, 57))));
        window_.SetTable(&table_);
    }
    int32_t AddRow(int32_t x, int32_t y, int32_t kind, std::initializer_list<int32_t> cards, int32_t dy = 20,
                   bool faceDown = false)
    {
        const int32_t r = table_.NewRow();
        TRow &row = table_.Row(r);
        row.X = x, row.Y = y, row.DY = dy, row.Kind = kind;
        for (int32_t n : cards)
            table_.AddCard(row, table_.Deck[n], faceDown);
        return r;
    }
    const QImage &Screen() { return window_.BackBuffer(); }
    void RepaintAll()
    {
        window_.InvalidateAll();
        window_.Paint();
    }
    // The table's background colour as a pixel.
    QRgb Table() const { return ToPixel(table_.BackgroundColor); }

    HeadlessWindow window_{QSize(800, 600)};
};

// Without a cardset the row's card is not drawn, so only the background is filled. The stored
// 0x102030 shows as 0x302010, with its red and blue bytes in the opposite order to Rgb.
TEST_F(Rendering, BeforeAnyCardsetOnlyTheBackgroundIsPainted)
{
    TCardtable table;
    table.BackgroundColor = 0x102030;
    table.NewRow();
    table.AddCard(table.Row(1), table.Deck[1], false);
    HeadlessWindow window(QSize(200, 100));
    window.SetTable(&table);
    window.InvalidateAll();
    window.Paint();
    EXPECT_TRUE(RectIs(window.BackBuffer(), QRect(0, 0, 200, 100), Rgb(0x302010)));
}

// Each pixel of the 2 by 2 picture fills a quarter of the client area. After Resize the stretch
// follows the new size, so the top-right corner of 1000 by 1000 is green. Clearing BackgroundPic
// brings back the plain colour.
TEST_F(Rendering, TheBackgroundPictureIsStretchedToTheClientArea)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, Rgb(0xFF0000));
    picture.setPixel(1, 0, Rgb(0x00FF00));
    picture.setPixel(0, 1, Rgb(0x0000FF));
    picture.setPixel(1, 1, Rgb(0xFFFFFF));
    table_.BackgroundPic = QStringLiteral("picture.jpg");
    window_.SetBackgroundPicture(picture);
    RepaintAll();
    EXPECT_EQ(Screen().pixel(700, 500), Rgb(0xFFFFFF));
    window_.Resize(QSize(1000, 1000));
    window_.Paint();
    EXPECT_EQ(Screen().pixel(990, 10), Rgb(0x00FF00));
    EXPECT_EQ(Screen().pixel(10, 990), Rgb(0x0000FF));
    table_.BackgroundPic.clear();
    RepaintAll();
    EXPECT_EQ(Screen().pixel(990, 990), Table());
}

// With AmigaColors the table is filled in TableColor, with the same swap of the red and blue
// bytes.
TEST_F(Rendering, AmigaColoursPaintTheTableInTheCardsetsColour)
{
    table_.TableColor = 0x00AA55;
    table_.AmigaColors = true;
    RepaintAll();
    EXPECT_EQ(Screen().pixel(5, 5), Rgb(0x55AA00));
}

// Kind 5 shows its foundation marker, and a Count of -1 shows the blocked marker. An empty pyramid
// place draws nothing. A card on the kind 6 row shows its face although it was added face down,
// while a face-down tableau card shows its back.
TEST_F(Rendering, EachKindOfRowShowsWhatItHolds)
{
    const int32_t tableau = AddRow(0, 0, kTableauRow, {});
    const int32_t foundation = AddRow(100, 0, 5, {});
    const int32_t blocked = AddRow(200, 0, kTableauRow, {});
    table_.Row(blocked).Count = -1;
    const int32_t pyramid = AddRow(300, 0, kPyramidRow, {});
    const int32_t filledFoundation = AddRow(400, 0, 6, {9}, 0, true);
    const int32_t faceDown = AddRow(500, 0, kTableauRow, {9, 10}, 20, true);
    table_.Row(faceDown).Cards[2].FaceDown = false;
    RepaintAll();
    EXPECT_TRUE(Shows(Screen(), {0, 0}, table_.EmptyImage));
    EXPECT_TRUE(Shows(Screen(), {100, 0}, table_.FoundationImages[5]));
    EXPECT_TRUE(Shows(Screen(), {200, 0}, table_.BlockedImage));
    EXPECT_TRUE(RectIs(Screen(), QRect(300, 0, 88, 130), Table())) << "an empty pyramid place shows nothing";
    EXPECT_TRUE(Shows(Screen(), {400, 0}, table_.DeckImages[9])) << "foundation cards show their face";
    EXPECT_TRUE(Shows(Screen(), {500, 0}, table_.BackImage.copy(0, 0, 88, 20)));
    EXPECT_TRUE(Shows(Screen(), {500, 20}, table_.DeckImages[10]));
    (void)tableau, (void)foundation, (void)pyramid, (void)filledFoundation;
}

// The expected image draws every card whole at its CardX and CardY, in order. The screen must
// match it pixel for pixel for vertical, horizontal, card-high, gapped, diagonal and stacked fans.
TEST_F(Rendering, FansShowEveryCardAsIfEachWereDrawnWhole)
{
    struct Case {
        int32_t dx, dy;
    } cases[] = {{0, 20}, {15, 0}, {0, 130}, {0, 200}, {10, 10}, {0, 0}};
    for (const Case &c : cases) {
        table_.ClearTable();
        const int32_t r = AddRow(30, 40, kTableauRow, {5, 9, 13, 17, 21, 50}, c.dy, true);
        TRow &row = table_.Row(r);
        row.DX = c.dx;
        // Cards 4 and 6 show faces; the rest show backs.
        row.Cards[4].FaceDown = row.Cards[6].FaceDown = false;
        RepaintAll();

        QImage expected(Screen().size(), QImage::Format_RGB32);
        expected.fill(Table());
        {
            QPainter painter(&expected);
            for (int32_t i = 1; i <= row.Count; ++i)
                painter.drawImage(row.CardX(i), row.CardY(i),
                                  row.Cards[i].FaceDown ? table_.BackImage : *row.Cards[i].Image);
        }
        EXPECT_EQ(Screen(), expected) << "dx " << c.dx << ", dy " << c.dy;
    }
}

TEST_F(Rendering, LaterRowsArePaintedOverEarlierOnes)
{
    AddRow(0, 0, kTableauRow, {1});
    AddRow(40, 40, kTableauRow, {2});
    RepaintAll();
    EXPECT_TRUE(Shows(Screen(), {40, 40}, table_.DeckImages[2]));
}

// With SelStart 3 and DragDrop on, cards 3 to 7 are left out, so card 2 ends at y 149 and the
// background shows from y 150.
TEST_F(Rendering, ADraggedRowShowsOnlyTheCardsBelowTheSelection)
{
    const int32_t r = AddRow(0, 0, kTableauRow, {1, 2, 3, 4, 5, 6, 7});
    table_.DragDrop = true;
    table_.SourceRow = r;
    table_.Row(r).SelStart = 3;
    RepaintAll();
    EXPECT_TRUE(Shows(Screen(), {0, 0}, table_.DeckImages[1].copy(0, 0, 88, 20)));
    EXPECT_TRUE(Shows(Screen(), {0, 20}, table_.DeckImages[2]));
    EXPECT_TRUE(RectIs(Screen(), QRect(0, 150, 88, 100), Table()));

    table_.Row(r).SelStart = 1; // all of it lifted: the empty marker stays behind
    RepaintAll();
    EXPECT_TRUE(Shows(Screen(), {0, 0}, table_.EmptyImage));
    EXPECT_TRUE(RectIs(Screen(), QRect(0, 130, 88, 120), Table()));

    // Card 7 is still drawn in place, at y 6*20 = 120.
    table_.DragDrop = false; // a click selection leaves the cards where they are
    RepaintAll();
    EXPECT_TRUE(Shows(Screen(), {0, 120}, table_.DeckImages[7]));

    table_.DragDrop = true;
    table_.Row(r).Kind = kStockRow; // a stock's cards stay drawn
    RepaintAll();
    EXPECT_TRUE(Shows(Screen(), {0, 120}, table_.DeckImages[7]));
}

// The frame lies one pixel outside the selected cards, using CardWidth and CardHeight and ignoring
// DX. Its top is at 50+20-1 = 69 and its sides at 100-1 = 99 and 100+71+1 = 172. Card 4 starts at
// y 110, so the bottom is at 110+96+1 = 207.
TEST_F(Rendering, TheSelectionFrameRunsOneCardWideAroundTheSelection)
{
    const int32_t r = AddRow(100, 50, kTableauRow, {1, 2, 3, 4});
    table_.Row(r).DX = 7; // not taken into account
    table_.Row(r).SelStart = 2;
    table_.CardWidth = 71;
    table_.CardHeight = 96;
    window_.BackBuffer().fill(Qt::black);
    DrawSelectionFrame(table_, r, window_);
    const QImage &s = Screen();
    const QRgb white = Rgb(0xFFFFFF);
    EXPECT_TRUE(RectIs(s, QRect(QPoint(99, 69), QPoint(172, 69)), white));
    EXPECT_TRUE(RectIs(s, QRect(QPoint(99, 207), QPoint(172, 207)), white));
    EXPECT_TRUE(RectIs(s, QRect(QPoint(99, 69), QPoint(99, 207)), white));
    EXPECT_TRUE(RectIs(s, QRect(QPoint(172, 69), QPoint(172, 207)), white));
    // The inside stays black, and nothing is drawn at 98 or 173.
    EXPECT_TRUE(RectIs(s, QRect(QPoint(100, 70), QPoint(171, 206)), Rgb(0)));
    EXPECT_TRUE(RectIs(s, QRect(QPoint(98, 68), QPoint(173, 68)), Rgb(0)));
    EXPECT_TRUE(RectIs(s, QRect(QPoint(173, 68), QPoint(173, 208)), Rgb(0)));
    EXPECT_TRUE(window_.Pending().isEmpty()) << "drawn at once, not through a paint";

    // With AmigaColors the frame uses TableSelectColor, again with its red and blue bytes swapped.
    table_.AmigaColors = true;
    table_.TableSelectColor = 0x0000FF;
    DrawSelectionFrame(table_, r, window_);
    EXPECT_EQ(s.pixel(99, 69), Rgb(0xFF0000));

    // Erasing invalidates the frame one pixel further up and to the left, from (98, 68), without
    // asking for the background to be erased.
    EraseSelectionFrame(table_, r, window_);
    EXPECT_EQ(window_.Pending(), QRegion(QRect(QPoint(98, 68), QPoint(172, 207))));
    EXPECT_FALSE(window_.ErasePending);
}

// The count passed in sets the height, not the row's Count: 5 cards give 130+4*20 pixels even
// though the row holds only 2.
TEST_F(Rendering, InvalidateRowCoversTheCardsItNames)
{
    const int32_t r = AddRow(10, 20, kTableauRow, {1, 2});
    InvalidateRow(table_, r, 5, window_);
    EXPECT_EQ(window_.Pending(), QRegion(QRect(10, 20, 88, 130 + 4 * 20)));
    window_.Paint();
    InvalidateRow(table_, r, 1, window_);
    EXPECT_EQ(window_.Pending(), QRegion(QRect(10, 20, 88, 130)));
    EXPECT_FALSE(window_.ErasePending);
}

// DrawRow paints straight into the back buffer and records what it showed, while Paint redraws
// only what was invalidated.
TEST_F(Rendering, DrawRowPaintsAtOnceAndAPaintOnlyTouchesWhatWasInvalidated)
{
    RepaintAll();
    const int32_t r = AddRow(0, 0, kTableauRow, {1});
    DrawRow(table_, r, window_);
    EXPECT_TRUE(window_.Pending().isEmpty());
    EXPECT_TRUE(Shows(Screen(), {0, 0}, table_.DeckImages[1]));
    EXPECT_TRUE(window_.ShownSinceLastCheck().contains(QRect(0, 0, 88, 130)));

    // The card moves away; only the invalidated strip is repainted.
    table_.Row(r).X = 300;
    window_.Invalidate(QRect(0, 0, 88, 65), false);
    window_.Paint();
    EXPECT_TRUE(RectIs(Screen(), QRect(0, 0, 88, 65), Table()));
    EXPECT_TRUE(Shows(Screen(), {0, 65}, table_.DeckImages[1].copy(0, 65, 88, 65))) << "left as it was";
    EXPECT_TRUE(RectIs(Screen(), QRect(300, 0, 88, 130), Table())) << "not repainted there";
}

} // namespace
