// Undo and redo of the actions that need care: a stock refill, a suit leaving Spider, Memory's turns;
// what is no step; what clears the history; a game's own state; and the repaint of an undone step.
#include "PlaySupport.h"

#include "Cardset.h"
#include "Game.h"
#include "GameStart.h"
#include "Klondike.h"
#include "Memory.h"
#include "Rendering.h"
#include "Spider.h"
#include "StepRedraw.h"

#include <QPainter>

#include <set>

using namespace tablino;
using namespace playtest;
using gamestest::Cards;

namespace {

TEST(Undo, AStockRefillIsTakenBackWithItsCount)
{
    using namespace klondike;
    // On level C the waste 5C 6D 7S is turned into the stock face down in reverse order, and
    // RedealCount goes from 2 to 3.
    Player player("KLONDIKE", "C");
    player.Lay({{1, "KH"}, {kWaste, "5C 6D 7S"}});
    // A nonzero count, so the undo must restore 2 rather than reset it.
    player.table.RedealCount = 2;
    const std::string before = RuleState(player.table);

    ASSERT_EQ(player.Press(kStock, 0), kActed);
    ASSERT_EQ(player.table.RedealCount, 3);
    ASSERT_EQ(Cards(player.table, kStock), "-7S -6D -5C");
    const std::string after = RuleState(player.table);

    ASSERT_TRUE(player.Undo());
    EXPECT_EQ(RuleState(player.table), before);
    EXPECT_EQ(Cards(player.table, kWaste), "5C 6D 7S");
    EXPECT_EQ(player.table.RedealCount, 2);
    ASSERT_TRUE(player.Redo());
    EXPECT_EQ(RuleState(player.table), after);
}

TEST(Undo, ASuitThatLeftSpiderComesBackWithTheCardUnderItsAceFaceDown)
{
    Player player("SPIDER", "A"); // one suit: every card a spade
    // Row 1 holds the king down to the two of spades, and row 2 the ace over a face-down nine. The
    // ace completes the suit, which leaves play whole: 13 × 10 = 130.
    player.Lay({{1, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S"}, {2, "-9S AS"}, {spider::kStock, "-4S"}});
    const std::string before = RuleState(player.table);

    ASSERT_TRUE(player.Move(2, 2, 1));
    ASSERT_EQ(player.table.Rows[1].Count, 0) << "the whole suit left";
    ASSERT_EQ(Cards(player.table, 2), "9S");
    EXPECT_EQ(player.recorder.Score().Shown(), 130) << "thirteen cards left play";

    ASSERT_TRUE(player.Undo());
    EXPECT_EQ(RuleState(player.table), before);
    EXPECT_EQ(Cards(player.table, 1), "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S");
    // Undo puts the twelve cards back on row 1 and the ace back on row 2, and turns the nine face
    // down again.
    EXPECT_EQ(Cards(player.table, 2), "-9S AS");
    EXPECT_EQ(player.recorder.Score().Shown(), 0);
    EXPECT_TRUE(player.recorder.CanRedo());
}

TEST(Undo, MemoryNeverShowsACardThePlayerHadNotTurned)
{
    gamestest::FixedClock clock(3);
    Player player("MEMORY");
    std::set<int32_t> turned;
    // Each place whose top card faces up must be one a press turned during play, at every step of
    // undo and redo.
    const auto onlyTurnedShow = [&](const char *when) {
        for (int32_t r = 1; r <= player.table.RowCount; ++r) {
            const TRow &place = player.table.Rows[r];
            if (place.Count > 0 && !place.Cards[place.Count].FaceDown)
                EXPECT_TRUE(turned.count(r)) << when << ": place " << r << " shows a card never turned";
        }
    };
    // Turns of two cards each, pairs or not; every click closes the turn before it.
    for (int32_t r = 1; r <= 12; ++r) {
        // Only a press that acted joins `turned`.
        if (player.Press(r, 1) == kActed)
            turned.insert(r);
    }
    // At least 10 steps, so the undo and the redo pass through many turns.
    ASSERT_GE(player.recorder.StepsDone(), 10u);
    while (player.Undo())
        onlyTurnedShow("undo");
    // Undone to the deal, the first card of every place lies face down.
    for (int32_t r = 1; r <= memory::kPlaces; ++r)
        EXPECT_TRUE(player.table.Rows[r].Cards[1].FaceDown) << "the deal shows nothing, place " << r;
    while (player.Redo())
        onlyTurnedShow("redo");
}

TEST(Undo, OnlyAnActionThatChangedTheTableIsAStep)
{
    using namespace klondike;
    Player player("KLONDIKE");
    player.Lay({{1, "-KH 5C"}, {2, "6D"}, {3, "-9S"}});
    EXPECT_EQ(player.Press(1, 1), kRefused) << "a face-down card";
    EXPECT_EQ(player.Press(3, 1), kRefused);
    EXPECT_EQ(player.Press(1, 2), kPicked) << "lifting alone changes nothing";
    EXPECT_FALSE(player.DropOn(3)) << "a refused drop";
    // Neither refused presses, lifting, nor a refused drop leaves anything to undo.
    EXPECT_FALSE(player.recorder.CanUndo());

    ASSERT_TRUE(player.Move(1, 2, 2));
    EXPECT_EQ(player.recorder.StepsDone(), 1u) << "the drop, and the card turned up under it, are one step";
    // The king under the five was turned up as part of that same step.
    EXPECT_EQ(Cards(player.table, 1), "KH");
}

TEST(Undo, ANewActionAfterUndoDropsWhatCouldBeRedone)
{
    using namespace klondike;
    Player player("KLONDIKE");
    player.Lay({{1, "5C"}, {2, "6D"}, {3, "6H"}, {kStock, "-2C -3C"}});
    ASSERT_TRUE(player.Move(1, 1, 2));
    ASSERT_EQ(player.Press(kStock), kActed);
    ASSERT_TRUE(player.Undo());
    // Both the move and the stock press are undone, so two steps wait for redo.
    ASSERT_TRUE(player.Undo());
    ASSERT_TRUE(player.recorder.CanRedo());
    ASSERT_TRUE(player.Move(1, 1, 3));
    EXPECT_FALSE(player.recorder.CanRedo());
    EXPECT_FALSE(player.Redo());
    EXPECT_EQ(Cards(player.table, 3), "6H 5C");
    ASSERT_TRUE(player.Undo());
    EXPECT_EQ(Cards(player.table, 1), "5C");
    // A single undo reaches the start, so the undone stock press is gone from the history along
    // with the redo.
    EXPECT_FALSE(player.recorder.CanUndo());
}

TEST(Undo, ANewDealAndLoadedCardsClearTheHistory)
{
    using namespace klondike;
    Player player("KLONDIKE");
    player.Lay({{1, "5C"}, {2, "6D"}, {3, "6H"}, {4, "2C"}, {10, "AC"}});
    // The two of clubs onto the ace on row 10 scores 10. The next move, column to column, scores
    // nothing and is undone.
    ASSERT_TRUE(player.Move(4, 1, 10));
    ASSERT_TRUE(player.Move(1, 1, 2));
    ASSERT_TRUE(player.Undo());
    ASSERT_EQ(player.recorder.Score().Shown(), 10);
    player.recorder.ForgetSteps(player.table); // as "Load Game" does
    // ForgetSteps drops the undo and the redo history alike.
    EXPECT_FALSE(player.recorder.CanUndo());
    EXPECT_FALSE(player.recorder.CanRedo());
    EXPECT_EQ(player.recorder.Score().Shown(), 10) << "loaded cards keep the score";

    ASSERT_TRUE(player.Move(1, 1, 3));
    ASSERT_TRUE(player.recorder.CanUndo());
    DealGame(player.table, QStringLiteral("KLONDIKE"), 0, player.window);
    player.recorder.NewDeal(player.table);
    EXPECT_FALSE(player.recorder.CanUndo());
    // A new deal clears the history and brings the score back to 0.
    EXPECT_EQ(player.recorder.Score().Shown(), 0);
}

TEST(Undo, TheSeventyFirstStepIsUndoneAsWellAsTheFirst)
{
    Player player("KLONDIKE");
    player.Lay({{1, "6D 5C"}, {2, "6H"}, {klondike::kStock, "-2C"}});
    const std::string dealt = RuleState(player.table);
    // The five of clubs goes back and forth between the two red sixes.
    for (int k = 0; k < 71; ++k)
        ASSERT_TRUE(k % 2 == 0 ? player.Move(1, 2, 2) : player.Move(2, 2, 1)) << k;
    // All 71 alternating moves must come back, with none of the earliest lost.
    size_t undone = 0;
    while (player.Undo())
        ++undone;
    EXPECT_EQ(undone, 71u);
    EXPECT_EQ(RuleState(player.table), dealt);
}

// A game that keeps a state of its own in the table (here in Order[0], which no rule reads after
// the deal) and declares it.
class OwnState final : public Game {
public:
    int32_t KindOf(int32_t) const override { return kTableauRow; }
    void PlaceRow(TRow &, int32_t, const Geometry &) const override {}
    void Deal(TCardtable &, int32_t, TableWindow &) const override {}
    SelectResult Select(TCardtable &, int32_t, TableWindow &) const override { return kPicked; }
    bool Drop(TCardtable &, int32_t, TableWindow &) const override { return false; }
    int32_t Columns() const override { return 1; }
    int64_t UsedHeight(const Geometry &) const override { return 0; }
    // The game's own state is Order[0] alone. RestoreExtraState writes it back, taking 0 from an
    // empty state.
    std::vector<int32_t> ExtraState(const TCardtable &table) const override { return {table.Order[0]}; }
    void RestoreExtraState(TCardtable &table, std::span<const int32_t> state) const override
    {
        table.Order[0] = state.empty() ? 0 : state[0];
    }
};

TEST(Undo, AGameThatDeclaresItsOwnStateGetsItBack)
{
    OwnState game;
    TCardtable table;
    gamestest::AddRow(table, kTableauRow, "5C 6D");
    table.Order[0] = 7;
    TableSnapshot snapshot;
    snapshot.Take(table, &game);
    // Equal tables give no step.
    EXPECT_FALSE(snapshot.StepTo(table, &game)) << "nothing changed";

    table.Order[0] = 9; // the only change
    const std::optional<TableStep> step = snapshot.StepTo(table, &game);
    ASSERT_TRUE(step);
    // A step can hold the game's state with no rows at all.
    EXPECT_TRUE(step->Rows.empty());
    // ApplyStep with true goes back to the snapshot's 7; with false it goes forward to 9.
    ASSERT_TRUE(ApplyStep(table, &game, *step, true));
    EXPECT_EQ(table.Order[0], 7);
    ASSERT_TRUE(ApplyStep(table, &game, *step, false));
    EXPECT_EQ(table.Order[0], 9);
}

TEST(Undo, AStepThatDoesNotFitTheTableChangesNothing)
{
    TCardtable table;
    gamestest::AddRow(table, kTableauRow, "5C 6D");
    gamestest::AddRow(table, kTableauRow, "7C");
    TableSnapshot snapshot;
    snapshot.Take(table, nullptr);
    // The 7C is taken off row 2, and that removal is the step.
    table.RemoveCards(table.Rows[2], 1);
    const std::optional<TableStep> step = snapshot.StepTo(table, nullptr);
    ASSERT_TRUE(step);
    TableStep tooFar = *step;
    // tooFar names row 3 of a two-row table; tooMany holds a count past kMaxCardsInRow.
    tooFar.Rows[0].Row = 3;
    TableStep tooMany = *step;
    tooMany.Rows[0].Before.Count = kMaxCardsInRow + 1;
    for (const TableStep *bad : {&tooFar, &tooMany}) {
        EXPECT_FALSE(ApplyStep(table, nullptr, *bad, true));
        // A refused step leaves the table as it was after the removal: row 2 empty, row 1
        // unchanged.
        EXPECT_EQ(table.Rows[2].Count, 0);
        EXPECT_EQ(Cards(table, 1), "5C 6D");
    }
    // A table that no longer has the rows of the snapshot (a new deal) makes no step.
    gamestest::AddRow(table, kTableauRow, "");
    // With a third row added, the snapshot's rows no longer match the table, so no step is made.
    EXPECT_FALSE(snapshot.StepTo(table, nullptr));
}

// A dealt table with pictures on a window of 1000 × 700 that shows it.
class UndoRepaint : public ::testing::Test {
protected:
    void Start(Player &player, const char *key)
    {
        ASSERT_TRUE(folder_.isValid());
        const QString path = folder_.filePath(QStringLiteral("cards.dvp"));
        // A sample cardset is written into the temporary folder and loaded. Then the table is
        // dealt again on this window, and the recorder is told of the deal.
        ASSERT_TRUE(writers::writeFile(path.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
        ASSERT_TRUE(LoadCardset(player.table, nullptr, path));
        player.window.Resize(QSize(1000, 700));
        player.window.SetTable(&player.table);
        ASSERT_TRUE(DealGame(player.table, QString::fromLatin1(key), 0, player.window));
        player.recorder.NewDeal(player.table);
    }
    static void ShowAll(Player &player)
    {
        player.window.InvalidateAll();
        player.window.Paint();
        // The shown region is read here so that the next reading counts only what is painted
        // afterwards.
        player.window.ShownSinceLastCheck();
    }
    // The table painted whole, as a fresh window would show it.
    static QImage PaintedWhole(const TCardtable &table, QSize size)
    {
        // A fresh window of the same size, painted whole, gives the image each undo is compared
        // with.
        HeadlessWindow fresh(size);
        fresh.SetTable(&table);
        fresh.InvalidateAll();
        fresh.Paint();
        return fresh.BackBuffer();
    }

    QTemporaryDir folder_;
};

TEST_F(UndoRepaint, AMoveIsUndoneByRepaintingItsTwoRowsOnly)
{
    using namespace klondike;
    Player player("KLONDIKE");
    Start(player, "KLONDIKE");
    // Four face-down cards under the five of clubs and four of hearts. s = 5 lifts that pair onto
    // the six of diamonds and turns up the ten of clubs.
    player.Lay({{1, "-KH -QS -JD -TC 5C 4H"}, {2, "6D"}});
    ShowAll(player);
    ASSERT_TRUE(player.Move(1, 5, 2));
    ASSERT_EQ(Cards(player.table, 1), "-KH -QS -JD TC");
    player.window.Paint();
    // The move is painted and the region read, so only the undo's painting remains to be seen.
    player.window.ShownSinceLastCheck();

    ASSERT_TRUE(player.Undo());
    // Nothing is left pending, so the undo painted at once rather than later.
    EXPECT_TRUE(player.window.Pending().isEmpty()) << "repainted at once";
    const QRegion shown = player.window.ShownSinceLastCheck();
    // The areas are sized for 6 and 3 cards, the most each row held: row 1 before the move and row
    // 2 after it.
    const QRegion rows = QRegion(FannedRowArea(player.table, player.table.Rows[1], 6)) +
                         QRegion(FannedRowArea(player.table, player.table.Rows[2], 3));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE((shown - rows).isEmpty()) << "only the two rows";
    // The back buffer must match a whole fresh paint, pixel for pixel.
    EXPECT_EQ(player.window.BackBuffer(), PaintedWhole(player.table, QSize(1000, 700)));
}

TEST_F(UndoRepaint, ADealRoundOfSpiderIsUndoneByRepaintingTheWholeWindow)
{
    Player player("SPIDER");
    Start(player, "SPIDER");
    ShowAll(player);
    ASSERT_EQ(player.Press(spider::kStock), kActed);
    player.window.Paint();
    player.window.ShownSinceLastCheck();

    ASSERT_TRUE(player.Undo());
    // A deal round of Spider repaints the whole 1000 × 700 window.
    EXPECT_EQ(player.window.ShownSinceLastCheck(), QRegion(QRect(0, 0, 1000, 700)));
    EXPECT_EQ(player.window.BackBuffer(), PaintedWhole(player.table, QSize(1000, 700)));
}

TEST_F(UndoRepaint, UndoOfAWinTakesTheWinPictureAwayWithIt)
{
    using namespace klondike;
    Player player("KLONDIKE");
    Start(player, "KLONDIKE");
    player.Lay({{1, "KH"},
                {10, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"},
                {11, "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"},
                {12, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS"},
                {13, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"}});
    ShowAll(player);
    // The win picture: whatever CheckWin draws over the table stays until the undo repaints it.
    ASSERT_TRUE(player.Move(1, 1, 13));
    ASSERT_TRUE(player.recorder.WonOnTable());
    {
        // Drawn over the table after the win. The undo must repaint that area, so the buffer
        // matches a fresh paint with the rectangle gone.
        QPainter painter(&player.window.BackBuffer());
        painter.fillRect(QRect(400, 300, 200, 100), Qt::magenta);
    }
    ASSERT_TRUE(player.Undo());
    // The undone winning step leaves the table no longer won.
    EXPECT_FALSE(player.recorder.WonOnTable());
    EXPECT_EQ(player.window.BackBuffer(), PaintedWhole(player.table, QSize(1000, 700)));
}

} // namespace
