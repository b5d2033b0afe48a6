// The card moves the deals and rules are built from, on plain rows against a headless window.
#include "GamesSupport.h"
#include "Moves.h"
#include "Rendering.h"

using namespace tablino;
using namespace gamestest;

namespace {

// Each test builds its own rows with AddRow on 70 × 100 cards in drag-and-drop mode; Cards prints
// a row with a minus before each face-down card.
class Moves : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_.CardWidth = 70;
        table_.CardHeight = 100;
        table_.DragDrop = true;
    }
    std::string Cards(int32_t r) const { return Describe(table_.Rows[r]); }

    TCardtable table_;
    HeadlessWindow window_{QSize(800, 600)};
};

TEST_F(Moves, MoveCardsLaysTheRunOnTopFaceUpInItsOrder)
{
    const int32_t from = AddRow(table_, kTableauRow, "-KC -QD -9S 8H 7S", 20);
    const int32_t to = AddRow(table_, kTableauRow, "TD", 20);
    // Moving 3 takes the top three cards 9S 8H 7S, leaving the face-down king and queen behind.
    MoveCards(table_, from, to, 3, window_);
    EXPECT_EQ(Cards(to), "TD 9S 8H 7S") << "the face-down nine arrives face up";
    EXPECT_EQ(Cards(from), "-KC -QD");
}

TEST_F(Moves, MoveCardsTreatsABlockedPlaceAsEmpty)
{
    const int32_t from = AddRow(table_, kTableauRow, "5S");
    const int32_t to = AddRow(table_, kTableauRow, "");
    // A Count of −1 marks a blocked place; MoveCards counts it as empty, so the five becomes the
    // row's only card.
    table_.Rows[to].Count = -1;
    MoveCards(table_, from, to, 1, window_);
    EXPECT_EQ(Cards(to), "5S");
    EXPECT_EQ(table_.Rows[from].Count, 0);

    table_.Rows[from].Count = -1;
    MoveCards(table_, from, to, 1, window_);
    EXPECT_EQ(table_.Rows[from].Count, 0) << "a blocked source becomes an empty row, and nothing moves";
    EXPECT_EQ(Cards(to), "5S");
}

TEST_F(Moves, MoveCardsOntoItsOwnRowLeavesTheRowAsItIs)
{
    const int32_t r = AddRow(table_, kTableauRow, "KC QD JC", 20);
    // Source and target are the same row, so the two top cards must be neither duplicated nor
    // lost.
    MoveCards(table_, r, r, 2, window_);
    EXPECT_EQ(Cards(r), "KC QD JC");
}

TEST_F(Moves, MoveCardsDrawsBothRowsAndInClickModeRepaintsWhereTheSourceWas)
{
    const int32_t from = AddRow(table_, kTableauRow, "KC QD JC TD", 20);
    const int32_t to = AddRow(table_, kTableauRow, "", 20);
    table_.Rows[from].X = 10, table_.Rows[from].Y = 10;
    table_.Rows[to].X = 300, table_.Rows[to].Y = 10;

    MoveCards(table_, from, to, 4, window_);
    // ShownSinceLastCheck collects what was drawn straight to the window; both rows' positions
    // must be in it.
    const QRegion shown = window_.ShownSinceLastCheck();
    EXPECT_TRUE(shown.contains(QPoint(300, 10))) << "the target is drawn at once";
    EXPECT_TRUE(shown.contains(QPoint(10, 10))) << "the source is drawn at once";
    EXPECT_TRUE(window_.Pending().isEmpty()) << "drag 'n drop: nothing to repaint";

    // In click mode the source's old area is scheduled for a repaint instead, without erasing.
    table_.DragDrop = false;
    MoveCards(table_, from, to, 2, window_);
    EXPECT_EQ(window_.Pending(), QRegion(RowArea(table_, table_.Rows[from], 3)))
        << "the three cards the source held before the move";
    EXPECT_FALSE(window_.ErasePending);
}

TEST_F(Moves, DealRoundGivesOneCardARowWhileTheStockLasts)
{
    const int32_t stock = AddRow(table_, kStockRow, "-AC -2D");
    int32_t first = 0;
    for (int i = 0; i < 7; ++i) {
        const int32_t r = AddRow(table_, kTableauRow, "KH", 20);
        // first keeps the number of the first of the seven tableau rows.
        first = first == 0 ? r : first;
    }
    table_.SourceRow = stock;
    // A selection on the stock is set so the test can show that dealing clears it.
    table_.Rows[stock].SelStart = 2;
    // The stock holds two cards, so only the first two of the seven rows get one; the rest keep
    // just their king.
    DealRound(table_, stock, first, first + 6, window_);
    EXPECT_EQ(Cards(first), "KH 2D") << "the stock's top card first, face up";
    EXPECT_EQ(Cards(first + 1), "KH AC");
    for (int32_t r = first + 2; r <= first + 6; ++r)
        EXPECT_EQ(Cards(r), "KH") << "row " << r;
    EXPECT_EQ(table_.Rows[stock].Count, 0);
    EXPECT_EQ(table_.SourceRow, 0);
    EXPECT_EQ(table_.Rows[stock].SelStart, 0);
}

TEST_F(Moves, TurnStockDealsWhatIsLeftThenRefillsInTheOldOrder)
{
    const int32_t stock = AddRow(table_, kStockRow, "-AC -2D -3S -4H -5C");
    const int32_t waste = AddRow(table_, kWasteRow, "");
    // Each card comes off the stock's top and lands face up on the waste, so 5C goes first and 3S
    // ends on top.
    TurnStock(table_, stock, waste, 3, window_);
    EXPECT_EQ(Cards(waste), "5C 4H 3S") << "the third card dealt lies on top";
    EXPECT_EQ(Cards(stock), "-AC -2D");

    TurnStock(table_, stock, waste, 3, window_);
    EXPECT_EQ(Cards(waste), "5C 4H 3S 2D AC") << "two left, two dealt";
    EXPECT_EQ(table_.Rows[stock].Count, 0);
    EXPECT_EQ(table_.RedealCount, 0);

    // With the stock empty the next call turns the waste back instead of dealing, counting a
    // redeal and clearing the source row.
    table_.SourceRow = stock;
    TurnStock(table_, stock, waste, 3, window_);
    EXPECT_EQ(Cards(stock), "-AC -2D -3S -4H -5C") << "face down, in the order before dealing";
    EXPECT_EQ(table_.Rows[waste].Count, 0);
    EXPECT_EQ(table_.RedealCount, 1);
    EXPECT_EQ(table_.SourceRow, 0);

    TurnStock(table_, stock, waste, 1, window_);
    EXPECT_EQ(Cards(waste), "5C");
}

} // namespace
