// Klondike played with the pointer on a headless window: what a player does with the mouse, through
// hit testing, the real rules and the repaint.
#include "GameRules.h"
#include "GamesSupport.h"
#include "Klondike.h"
#include "PointerInput.h"
#include "Rendering.h"

using namespace tablino;
using namespace gamestest;

namespace {

// The fixture uses a loaded cardset, level A and drag and drop. It deals Klondike and then empties
// every row, so each test lays only the cards it needs while the rows keep the deal's positions.
class KlondikeByPointer : public CardsetTest {
protected:
    void SetUp() override
    {
        CardsetTest::SetUp();
        table_.Level = QStringLiteral("A");
        table_.DragDrop = true;
        table_.SourcePath = folder_.path();
        Deal(table_, "KLONDIKE");
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            SetCards(table_, r, "");
        // The table is handed to the window only after its rows have been emptied.
        window_.SetTable(&table_);
    }
    // The middle of card i of row r.
    QPoint On(int32_t r, int32_t i) const
    {
        const TRow &row = table_.Rows[r];
        // Card i starts (i - 1) × DY down the row. Half of min(DY, CardHeight) lands inside its
        // visible strip; on a row with DY 0 the point lies on the row's top edge.
        return {row.X + table_.CardWidth / 2, row.Y + (i - 1) * row.DY + std::min(row.DY, table_.CardHeight) / 2};
    }
    void DragFromTo(QPoint from, QPoint to)
    {
        // The window is painted after each move and after the release, so the repaint runs during
        // the drag as well as after it.
        FormMouseDown(table_, drag_, MouseButton::Left, from.x(), from.y(), rules_, window_);
        FormMouseMove(table_, drag_, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, window_);
        window_.Paint();
        FormMouseMove(table_, drag_, to.x(), to.y(), window_);
        window_.Paint();
        FormMouseUp(table_, drag_, to.x(), to.y(), rules_, window_);
        window_.Paint();
    }
    // A click is a mouse press only; no move or release follows.
    void Click(QPoint at, MouseButton button = MouseButton::Left)
    {
        FormMouseDown(table_, drag_, button, at.x(), at.y(), rules_, window_);
    }

    HeadlessWindow window_{QSize(1000, 1400)};
    GameRules rules_;
    DragState drag_;
};

TEST_F(KlondikeByPointer, ARunDraggedOntoAFittingColumnMovesAndTheCardBelowTurns)
{
    SetCards(table_, 1, "-KC 9H 8S");
    SetCards(table_, 2, "TC");
    DragFromTo(On(1, 2), On(2, 1));
    EXPECT_EQ(Describe(table_.Rows[1]), "KC");
    EXPECT_EQ(Describe(table_.Rows[2]), "TC 9H 8S");
    // After the drop, SourceRow and TargetRow add up to zero.
    EXPECT_EQ(table_.SourceRow + table_.TargetRow, 0);
    const TRow &target = table_.Rows[2];
    // The third card of the target row, 2 × DY down, must be painted with the image of the eight
    // of suit 2 (S).
    EXPECT_EQ(window_.BackBuffer().copy(target.X, target.Y + 2 * target.DY, table_.CardWidth, table_.CardHeight),
              *table_.Deck[CardNumber(8, 2)].Image);
}

TEST_F(KlondikeByPointer, ARefusedDropPutsTheCardsBack)
{
    SetCards(table_, 1, "-KC 9H 8S");
    SetCards(table_, 2, "TC");
    // An eight on a ten is not one rank lower, so the drop is refused.
    DragFromTo(On(1, 3), On(2, 1)); // an eight on a ten
    EXPECT_EQ(Describe(table_.Rows[1]), "-KC 9H 8S");
    EXPECT_EQ(Describe(table_.Rows[2]), "TC");
    const TRow &source = table_.Rows[1];
    EXPECT_EQ(window_.BackBuffer().copy(source.X, source.Y + 2 * source.DY, table_.CardWidth, table_.CardHeight),
              *table_.Deck[CardNumber(8, 2)].Image)
        << "the lifted card is back in its row";
}

TEST_F(KlondikeByPointer, ClickSelectWithARightClickCancel)
{
    // Without drag and drop, one press selects and the next press drops.
    table_.DragDrop = false;
    SetCards(table_, 1, "-KC 9H");
    SetCards(table_, 2, "TC");
    SetCards(table_, 3, "TS");
    Click(On(1, 2));
    EXPECT_EQ(table_.SourceRow, 1);
    // A right press ends the selection without moving anything.
    Click(On(2, 1), MouseButton::Right);
    EXPECT_EQ(table_.SourceRow, 0);
    Click(On(2, 1)); // a new selection: the ten
    EXPECT_EQ(table_.SourceRow, 2);
    // A ten onto a ten is refused.
    Click(On(3, 1)); // ten on ten: refused, the selection ends
    EXPECT_EQ(Describe(table_.Rows[3]), "TS");
    Click(On(1, 2));
    Click(On(3, 1));
    EXPECT_EQ(Describe(table_.Rows[3]), "TS 9H");
    EXPECT_EQ(Describe(table_.Rows[1]), "KC");
}

TEST_F(KlondikeByPointer, AStockClickTurnsACardAndAnEmptyPressSounds)
{
    // Row 8 is the stock and row 9 the waste. Pressing the stock turns its top card, the six, face
    // up onto the waste.
    SetCards(table_, 8, "-5C -6D");
    Click(On(8, 1));
    EXPECT_EQ(Describe(table_.Rows[9]), "6D");
    EXPECT_EQ(table_.SourceRow, 0);
    // The bottom-right corner of the 1000 × 1400 window has no card, so the press only plays one
    // sound.
    Click({995, 1395}); // nothing there
    EXPECT_EQ(window_.PlayedWaves.size(), 1);
}

} // namespace
