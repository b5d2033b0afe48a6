// Pointer input against scripted rules: hit testing, picking up, the drag picture and its strips,
// click-select mode, drops and their refusals.
#include "Cardset.h"
#include "PointerInput.h"
#include "Rendering.h"
#include "TableSupport.h"

#include <QDir>

using namespace tablino;
using namespace tabletest;

namespace {

// Rules that answer as told and move cards onto any row when a drop is allowed.
class ScriptedRules : public TableRules {
public:
    // The value that every SelectRule call returns.
    SelectResult selectResult = kPicked;
    // When this is false, DropRule refuses and moves nothing.
    bool allowDrop = true;
    bool clearOnSelect = false; // as a rule that acts itself and clears the selection
    // Rows passed to SelectRule and DropRule, in the order of the calls.
    std::vector<int32_t> selected, dropped;
    // Each AfterDrop (source, target), with the selection and what had been shown by then.
    std::vector<std::pair<int32_t, int32_t>> finished;
    // SourceRow as AfterDrop saw it; -1 means AfterDrop never ran.
    int32_t sourceRowAtFinish = -1;
    QRegion shownAtFinish;
    // shownAtFinish is recorded only when this is set.
    HeadlessWindow *window = nullptr;

    SelectResult SelectRule(TCardtable &table, int32_t row, TableWindow &) override
    {
        selected.push_back(row);
        if (clearOnSelect)
            table.ClearSelection();
        return selectResult;
    }
    // DropRule copies the cards from SelStart to Count onto the target face up, then removes that
    // many from the source. With SelStart 3 in a five-card column, cards 3 to 5 move and the
    // column keeps 2.
    bool DropRule(TCardtable &table, int32_t row, TableWindow &) override
    {
        dropped.push_back(row);
        if (!allowDrop)
            return false;
        TRow &from = table.Row(table.SourceRow);
        for (int32_t i = from.SelStart; i <= from.Count; ++i)
            table.AddCard(table.Row(row), from.Cards[i], false);
        table.RemoveCards(from, from.Count - from.SelStart + 1);
        return true;
    }
    void AfterDrop(TCardtable &table, int32_t source, int32_t target, TableWindow &) override
    {
        finished.emplace_back(source, target);
        sourceRowAtFinish = table.SourceRow;
        if (window != nullptr)
            shownAtFinish = window->ShownSinceLastCheck();
    }
};

class Pointer : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        // The generated cardset has 88 by 130 cards, and every picture size in these tests follows
        // from it.
        ASSERT_TRUE(LoadCardset(table_, nullptr, Write("cards.dvp", writers::samplePcDvpBmp(88, 130, 24, 57))));
        // With SourcePath set to the empty test folder, each error sound is a played path inside
        // that folder, which ErrorSounds counts.
        table_.SourcePath = folder_.path(); // no sounds installed: every error sound says so
        table_.DragDrop = true;
        window_.SetTable(&table_);
        // A column of cards 1 to 5 at (100, 50) fanned 20 pixels down, and card 6 alone at (400,
        // 50).
        column_ = AddRow(100, 50, kTableauRow, {1, 2, 3, 4, 5}, 20);
        other_ = AddRow(400, 50, kTableauRow, {6}, 20);
        // One full paint first, so the back buffer holds the whole table before any test acts.
        window_.InvalidateAll();
        window_.Paint();
    }
    int32_t AddRow(int32_t x, int32_t y, int32_t kind, std::initializer_list<int32_t> cards, int32_t dy)
    {
        const int32_t r = table_.NewRow();
        TRow &row = table_.Row(r);
        row.X = x, row.Y = y, row.DY = dy, row.Kind = kind;
        for (int32_t n : cards)
            table_.AddCard(row, table_.Deck[n], false);
        return r;
    }
    // Counts the plays of the error wave in the test folder.
    int32_t ErrorSounds() const { return window_.PlayedWaves.count(QDir(folder_.path()).filePath("tablino_1.wav")); }
    void Down(int32_t x, int32_t y, MouseButton b = MouseButton::Left)
    {
        FormMouseDown(table_, drag_, b, x, y, rules_, window_);
    }

    HeadlessWindow window_{QSize(800, 600)};
    ScriptedRules rules_;
    DragState drag_;
    int32_t column_ = 0, other_ = 0;
};

// The case list shows how hit testing works. A fanned card owns the pixels from its top to just
// before the next card's top, so y 69 hits card 1 and y 70 hits card 2. The top card also hits on
// the pixel one past its edge: x runs from 100 to 100+88=188, and card 5, which starts at 130,
// reaches y 130+130=260.
TEST_F(Pointer, HitTestFindsTheCardUnderThePointer)
{
    const int32_t stock = AddRow(600, 400, kStockRow, {7, 8, 9}, 0);
    const int32_t empty = AddRow(600, 50, kTableauRow, {}, 20);
    const int32_t pyramid = AddRow(700, 400, kPyramidRow, {}, 0);
    struct Case {
        int32_t x, y;
        int32_t row, selStart; // row 0: nothing hit
    } cases[] = {
        {100, 50, column_, 1},  {188, 69, column_, 1},  {150, 70, column_, 2},  {150, 139, column_, 5},
        {188, 260, column_, 5}, // right edge and bottom edge of the top card still hit
        {189, 100, 0, 0},       {150, 261, 0, 0},       {99, 100, 0, 0},
        {650, 450, stock, 3},   // no fan: the top card
        {650, 100, empty, 0},   // an empty row is hit with nothing selected
        {710, 410, 0, 0},       // an empty pyramid place is not there at all
    };
    for (const Case &c : cases) {
        // SourceRow is reset so that each case sees only what this call sets.
        table_.SourceRow = 0;
        // The false argument makes a hit set SourceRow; with true, as below, a hit sets TargetRow
        // instead.
        EXPECT_EQ(HitTest(table_, c.x, c.y, false), c.row != 0) << c.x << "," << c.y;
        EXPECT_EQ(table_.SourceRow, c.row) << c.x << "," << c.y;
        if (c.row != 0) {
            EXPECT_EQ(table_.Row(c.row).SelStart, c.selStart) << c.x << "," << c.y;
        }
    }
    (void)pyramid;

    // Every row under the point is tested in turn. The later row takes TargetRow, but the column's
    // SelStart still becomes 2, its card at y 70.
    const int32_t over = AddRow(120, 60, kTableauRow, {10}, 20); // overlaps the column
    EXPECT_TRUE(HitTest(table_, 130, 70, true));
    EXPECT_EQ(table_.TargetRow, over) << "the higher-numbered row wins";
    EXPECT_EQ(table_.Row(column_).SelStart, 2) << "earlier hit rows keep what the test set";
}

TEST_F(Pointer, PickingUpBuildsThePictureOfTheLiftedCards)
{
    // Card 4 is turned face down, so the picture must show its back.
    table_.Row(column_).Cards[4].FaceDown = true;
    // y 95 lies in card 3, which spans y 90 to 109.
    ASSERT_TRUE(PickUp(table_, 150, 95, rules_, window_)); // card 3
    EXPECT_EQ(rules_.selected, std::vector<int32_t>{column_});
    // The lifted cards are 3, 4 and 5: two 20 pixel strips plus one whole card give 2*20+130 =
    // 170.
    EXPECT_EQ(table_.DragImage.size(), QSize(88, 2 * 20 + 130));
    EXPECT_TRUE(Shows(table_.DragImage, {0, 0}, table_.DeckImages[3].copy(0, 0, 88, 20)));
    EXPECT_TRUE(Shows(table_.DragImage, {0, 20}, table_.BackImage.copy(0, 0, 88, 20)));
    EXPECT_TRUE(Shows(table_.DragImage, {0, 40}, table_.DeckImages[5]));
    EXPECT_EQ(ErrorSounds(), 0);
}

TEST_F(Pointer, RefusedAndSelfActingPicks)
{
    EXPECT_FALSE(PickUp(table_, 10, 10, rules_, window_));
    EXPECT_EQ(ErrorSounds(), 1) << "a press on no row";
    EXPECT_TRUE(rules_.selected.empty());

    // A refused pick plays the error sound and clears the selection; a pick the rule acted on
    // itself returns false without a sound.
    rules_.selectResult = kRefused;
    EXPECT_FALSE(PickUp(table_, 150, 60, rules_, window_));
    EXPECT_EQ(ErrorSounds(), 2);
    EXPECT_EQ(table_.SourceRow, 0) << "a refused pick leaves no selection behind";
    EXPECT_EQ(table_.Row(column_).SelStart, 0);

    rules_.selectResult = kActed;
    EXPECT_FALSE(PickUp(table_, 150, 60, rules_, window_));
    EXPECT_EQ(ErrorSounds(), 2) << "a rule that acted itself plays nothing";
}

TEST_F(Pointer, ADragFollowsThePointerAndDropsOnTheTarget)
{
    // The grab offsets are the pointer minus the card's top-left: 150-100 = 50 and 95-90 = 5.
    Down(150, 95); // card 3 of the column, grabbed 50 from its left and 5 below its top
    ASSERT_TRUE(drag_.Dragging);
    EXPECT_EQ(drag_.GrabX, 50);
    EXPECT_EQ(drag_.GrabY, 5);
    EXPECT_TRUE(window_.PointerCaptured);
    EXPECT_TRUE(window_.Pending().isEmpty()) << "nothing is redrawn at the press";

    window_.Paint();
    FormMouseMove(table_, drag_, 160, 105, window_); // 10 right, 10 down
    // The picture is drawn at the pointer minus the grab offsets: (160-50, 105-5) = (110, 100).
    EXPECT_TRUE(Shows(window_.BackBuffer(), {110, 100}, table_.DragImage));
    // The strips of the old picture (100, 90)-(188, 260) that the new one leaves.
    const int32_t W = 88, H = 170;
    const QRegion strips = QRegion(QRect(QPoint(100, 90), QPoint(110 - 1, 100 + H - 1))) +
                           QRegion(QRect(QPoint(100, 90), QPoint(110 + W - 1, 100 - 1)));
    EXPECT_EQ(window_.Pending(), strips);
    window_.Paint();
    EXPECT_TRUE(Shows(window_.BackBuffer(), {100, 50}, table_.DeckImages[1].copy(0, 0, 10, 20)));
    // This area lies under the old picture but outside the new one, and it shows background
    // because the lifted cards are not drawn in their row.
    EXPECT_TRUE(RectIs(window_.BackBuffer(), QRect(100, 205, 10, 60), ToPixel(table_.BackgroundColor)))
        << "the lifted cards are left out of the repaint";

    FormMouseMove(table_, drag_, 450, 100, window_);
    FormMouseUp(table_, drag_, 450, 100, rules_, window_);
    EXPECT_FALSE(drag_.Dragging);
    EXPECT_FALSE(window_.PointerCaptured);
    EXPECT_TRUE(table_.DragImage.isNull());
    EXPECT_EQ(rules_.dropped, std::vector<int32_t>{other_});
    EXPECT_EQ(table_.Row(column_).Count, 2);
    EXPECT_EQ(table_.Row(other_).Count, 4);
    EXPECT_EQ(table_.SourceRow + table_.TargetRow, 0);
    // The picture's last place was (450-50, 100-5) = (400, 95).
    EXPECT_TRUE(window_.Pending().contains(QRect(400, 95, 88, 170))) << "the picture's last place is repainted";
}

// A drop that moved cards draws the target, clears the selection and draws the source; only then do
// the rules add what their game draws. A refused drop or one into nothing has nothing to finish.
TEST_F(Pointer, TheRulesFinishAMovingDropAfterBothRowsAreDrawn)
{
    rules_.window = &window_;
    // y 115 lies in card 4 (y 110 to 129), so cards 4 and 5 are lifted.
    Down(150, 115); // cards 4 and 5 of the column
    // Clears the shown record so that shownAtFinish holds only what the drop drew.
    window_.ShownSinceLastCheck();
    FormMouseUp(table_, drag_, 450, 60, rules_, window_);
    ASSERT_EQ(rules_.finished, (std::vector<std::pair<int32_t, int32_t>>{{column_, other_}}));
    EXPECT_EQ(rules_.sourceRowAtFinish, 0) << "the selection was cleared before";
    // The target now holds cards 6, 4 and 5, and the source had five cards. Either way, a row of
    // three cards is 130+2*20 pixels tall.
    EXPECT_TRUE(rules_.shownAtFinish.contains(QRect(400, 50, 88, 130 + 2 * 20))) << "the target was drawn before";
    EXPECT_TRUE(rules_.shownAtFinish.contains(QRect(100, 50, 88, 130 + 2 * 20))) << "the source was drawn before";
    // Card 5 is the target's third card, at y 50+2*20 = 90.
    EXPECT_TRUE(Shows(window_.BackBuffer(), {400, 90}, table_.DeckImages[5]));

    rules_.allowDrop = false;
    Down(150, 70);
    FormMouseUp(table_, drag_, 450, 60, rules_, window_);
    Down(150, 70);
    // A release over no row never reaches DropRule, so the two dropped entries are the first,
    // moving drop and the refused one.
    FormMouseUp(table_, drag_, 700, 500, rules_, window_);
    EXPECT_EQ(rules_.dropped.size(), 2u);
    EXPECT_EQ(rules_.finished.size(), 1u) << "nothing moved, nothing to finish";
}

TEST_F(Pointer, ADragIntoNothingPutsTheCardsBack)
{
    // A press on card 1 lifts the whole column.
    Down(150, 50);
    FormMouseMove(table_, drag_, 700, 500, window_);
    FormMouseUp(table_, drag_, 700, 500, rules_, window_);
    EXPECT_TRUE(rules_.dropped.empty());
    EXPECT_EQ(table_.SourceRow, 0);
    window_.Paint();
    // The put-back column is drawn again in full, with card 5 at y 50+4*20 = 130.
    EXPECT_TRUE(Shows(window_.BackBuffer(), {100, 130}, table_.DeckImages[5]));
}

TEST_F(Pointer, AnotherButtonDuringADragCancelsIt)
{
    Down(150, 50);
    Down(150, 50, MouseButton::Right);
    EXPECT_EQ(table_.SourceRow, 0);
    EXPECT_TRUE(drag_.Dragging) << "the picture follows the pointer until the release";
    FormMouseUp(table_, drag_, 450, 60, rules_, window_);
    EXPECT_TRUE(rules_.dropped.empty());
    EXPECT_EQ(table_.Row(column_).Count, 5);
}

// With DragDrop off, a press selects and draws a frame instead of starting a drag.
TEST_F(Pointer, ClickSelectShowsAFrameAndTheSecondClickDrops)
{
    table_.DragDrop = false;
    Down(150, 95);
    EXPECT_FALSE(drag_.Dragging);
    // The frame lies one pixel outside card 3's top-left corner at (100, 90).
    EXPECT_EQ(window_.BackBuffer().pixel(99, 89), Rgb(0xFFFFFF)) << "the frame's top-left corner";

    Down(450, 60, MouseButton::Right); // cancels
    EXPECT_EQ(table_.SourceRow, 0);
    // Cancelling makes the frame's area pending for repaint.
    EXPECT_TRUE(window_.Pending().contains(QRect(98, 88, 75, 123)));

    Down(150, 115); // a new selection: card 4
    EXPECT_EQ(table_.Row(column_).SelStart, 4);
    // A second left click drops on the row under it, so the other row gets cards 4 and 5 and holds
    // 3.
    Down(450, 60);
    EXPECT_EQ(rules_.dropped, std::vector<int32_t>{other_});
    EXPECT_EQ(table_.Row(other_).Count, 3);
    EXPECT_EQ(table_.SourceRow, 0);
}

// In click mode a second click on a stock goes to SelectRule before any drop. A rule that clears
// the selection there stops the drop; otherwise the stock is used as the drop target.
TEST_F(Pointer, ASecondClickOnAStockAsksItsSelectRuleFirst)
{
    table_.DragDrop = false;
    const int32_t stock = AddRow(600, 400, kStockRow, {7}, 0);
    Down(150, 50);
    rules_.clearOnSelect = true;
    Down(620, 420);
    EXPECT_EQ(rules_.selected, (std::vector<int32_t>{column_, stock}));
    EXPECT_TRUE(rules_.dropped.empty()) << "the rule acted and cleared the selection";

    rules_.clearOnSelect = false;
    Down(150, 50);
    Down(620, 420);
    EXPECT_EQ(rules_.dropped, std::vector<int32_t>{stock});
}

} // namespace
