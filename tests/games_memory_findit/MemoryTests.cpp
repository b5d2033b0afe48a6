// Memory: the deal and its places, the turn of two cards resolved on the next click, refused clicks,
// and the win while the last pair still shows.
#include "ClickTable.h"

#include "GameStart.h"
#include "Layout.h"
#include "Memory.h"
#include "Rules.h"

#include <map>
#include <set>

using namespace tablino;
using namespace mftest;

namespace {

class MemoryTest : public ClickTable {
protected:
    void SetUp() override
    {
        ClickTable::SetUp();
        Start("MEMORY");
    }
};

TEST_F(MemoryTest, TheDealShowsThirtyTwoBacksSixteenCardsEachTwice)
{
    table_.MemoryFirst = 5, table_.MemorySecond = 6; // a turn left open by the game before
    FixedClock clock(12345);
    Deal(table_, "MEMORY");
    EXPECT_EQ(table_.GamePlayed, "MEMORY");
    ASSERT_EQ(table_.RowCount, memory::kPlaces);
    EXPECT_EQ(table_.MemoryFirst + table_.MemorySecond, 0) << "a new deal starts a new turn";
    std::map<int32_t, int32_t> times;
    for (int32_t r = 1; r <= table_.RowCount; ++r) {
        const TRow &row = table_.Rows[r];
        EXPECT_EQ(row.Kind, kStockRow) << "row " << r << ": every place acts on a click";
        ASSERT_EQ(row.Count, 1) << "row " << r;
        EXPECT_TRUE(row.Cards[1].FaceDown) << "row " << r;
        EXPECT_EQ(row.Cards[1].Number, table_.Order[r - 1]) << "row " << r << " gets the order's card " << r - 1;
        ++times[row.Cards[1].Number];
    }
    EXPECT_EQ(times.size(), 16u);
    for (const auto &[number, n] : times)
        EXPECT_EQ(n, 2) << "card " << number;
    EXPECT_FALSE(CheckWin(table_, window_));
}

// The shuffle is seeded from the clock every time: other ticks, another game.
TEST_F(MemoryTest, TwoDealsAtOtherTicksLayOutOtherGames)
{
    FixedClock clock(1);
    Deal(table_, "MEMORY");
    const std::string first = Snapshot();
    Deal(table_, "MEMORY");
    EXPECT_EQ(Snapshot(), first) << "the same ticks deal the same game";
    FixedClock::Set(2);
    Deal(table_, "MEMORY");
    EXPECT_NE(Snapshot(), first);
}

// Four lines of eight; the lines lie one card height and one horizontal gap apart (for 71 × 98 cards at
// gap 2 the horizontal gap is 1, the vertical one 2).
TEST(MemoryPlaces, LieInFourLinesOfEightAtTheColumnPitch)
{
    TCardtable table; // no cardset: the layout keeps the card size
    table.CardWidth = 71, table.CardHeight = 98;
    table.OriginX = 10, table.OriginY = 20;
    HeadlessWindow window(QSize(1001, 700));
    ASSERT_TRUE(DealGame(table, QStringLiteral("MEMORY"), 0, window));
    const struct {
        int32_t row, x, y;
    } cases[] = {{1, 10, 20}, {2, 82, 20}, {8, 514, 20}, {9, 10, 119}, {17, 10, 218}, {32, 514, 317}};
    for (const auto &c : cases) {
        EXPECT_EQ(table.Rows[c.row].X, c.x) << "row " << c.row;
        EXPECT_EQ(table.Rows[c.row].Y, c.y) << "row " << c.row;
        EXPECT_EQ(table.Rows[c.row].DX, 0);
        EXPECT_EQ(table.Rows[c.row].DY, 0);
    }

    // The origin centres 8 × 72 across and 4 × 99 down.
    LayoutTable(table, 20, window);
    EXPECT_EQ(table.CardWidth, 71);
    EXPECT_EQ(table.OriginX, 212) << "(1001 - 576) / 2 = 212.5, to the even neighbour";
    EXPECT_EQ(table.OriginY, 142);
    EXPECT_EQ(table.Rows[32].X, 212 + 7 * 72);
    EXPECT_EQ(table.Rows[32].Y, 142 + 3 * 99);
}

// One click on place `click` of a table laid out as `rows`, with the turn (first, second) open.
struct ClickCase {
    const char *name;
    Layout rows;
    int32_t first, second, click;
    SelectResult result;
    Layout after; // the rows that change
    int32_t firstAfter, secondAfter;
};

TEST_F(MemoryTest, AClickTurnsAFaceDownCardAndClosesTheTurnBeforeIt)
{
    const ClickCase cases[] = {
        {"the first card of a turn", {{1, "-5H"}, {2, "-5H"}, {3, "-KC"}}, 0, 0, 1, kActed, {{1, "5H"}}, 1, 0},
        {"the second card of a turn stays up with the first",
         {{1, "5H"}, {2, "-5H"}, {3, "-KC"}},
         1,
         0,
         2,
         kActed,
         {{2, "5H"}},
         1,
         2},
        {"a pair leaves the table on the next click",
         {{1, "5H"}, {2, "5H"}, {3, "-KC"}, {4, "-KC"}},
         1,
         2,
         3,
         kActed,
         {{1, ""}, {2, ""}, {3, "KC"}},
         3,
         0},
        {"the pair is the second click's and the first's alike",
         {{7, "9S"}, {2, "9S"}, {3, "-KC"}, {4, "-KC"}},
         2,
         7,
         4,
         kActed,
         {{7, ""}, {2, ""}, {4, "KC"}},
         4,
         0},
        {"two cards of one suit turn back",
         {{1, "5H"}, {2, "6H"}, {3, "-KC"}},
         1,
         2,
         3,
         kActed,
         {{1, "-5H"}, {2, "-6H"}, {3, "KC"}},
         3,
         0},
        {"two cards of one rank turn back",
         {{1, "5H"}, {2, "5D"}, {3, "-KC"}},
         1,
         2,
         3,
         kActed,
         {{1, "-5H"}, {2, "-5D"}, {3, "KC"}},
         3,
         0},
        {"the first card of the open pair is refused", {{1, "5H"}, {2, "6H"}, {3, "-KC"}}, 1, 2, 1, kRefused, {}, 1, 2},
        {"the second card of the open pair is refused",
         {{1, "5H"}, {2, "5H"}, {3, "-KC"}},
         1,
         2,
         2,
         kRefused,
         {},
         1,
         2},
        {"the lone first card is refused", {{1, "5H"}, {3, "-KC"}}, 1, 0, 1, kRefused, {}, 1, 0},
        {"a card left face up is refused", {{1, "5H"}, {3, "-KC"}}, 0, 0, 1, kRefused, {}, 0, 0},
        {"an empty place is refused", {{2, "5H"}, {3, "-KC"}}, 2, 0, 1, kRefused, {}, 2, 0},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        Start("MEMORY");
        Put(c.rows);
        table_.MemoryFirst = c.first, table_.MemorySecond = c.second;
        std::map<int32_t, std::string> expected;
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            expected[r] = Cards(table_, r);
        for (const auto &[r, cards] : c.after)
            expected[r] = cards;

        EXPECT_EQ(Click(c.click), c.result);
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            EXPECT_EQ(Cards(table_, r), expected[r]) << "row " << r;
        EXPECT_EQ(table_.MemoryFirst, c.firstAfter);
        EXPECT_EQ(table_.MemorySecond, c.secondAfter);
        // A click that acted leaves nothing selected, so that the next one is a new press in either
        // pointer mode; a refused one is pointer input's to clear.
        EXPECT_EQ(table_.SourceRow, c.result == kActed ? 0 : c.click);
    }
}

// The open pair shows face up until the next face-down card is clicked: the table is drawn at once,
// the new card's face first, then the places of the pair.
TEST_F(MemoryTest, TheClickDrawsTheTurnedCardAndThePlacesOfTheClosedTurn)
{
    Put({{1, "5H"}, {2, "6H"}, {3, "5S"}, {4, "5S"}, {5, "-KC"}, {6, "-QD"}});
    table_.MemoryFirst = 1, table_.MemorySecond = 2;
    window_.InvalidateAll();
    window_.Paint();
    EXPECT_TRUE(Shows(1, FaceOf("5H")));

    ASSERT_EQ(Click(5), kActed);
    EXPECT_TRUE(Shows(5, FaceOf("KC")));
    EXPECT_TRUE(Shows(1, table_.BackImage));
    EXPECT_TRUE(Shows(2, table_.BackImage));

    table_.MemoryFirst = 3, table_.MemorySecond = 4;
    ASSERT_EQ(Click(6), kActed);
    EXPECT_TRUE(Shows(6, FaceOf("QD")));
    EXPECT_TRUE(Shows(3, table_.EmptyImage));
    EXPECT_TRUE(Shows(4, table_.EmptyImage));
}

TEST_F(MemoryTest, TheGameIsWonWhenNoCardLiesFaceDownAndShowsTheWinAgainOnEveryClick)
{
    const struct {
        Layout rows;
        bool won;
    } cases[] = {
        {{}, true},
        {{{1, "5H"}, {9, "5H"}}, true},
        {{{1, "5H"}, {32, "-5H"}}, false},
        {{{1, "-AC"}}, false},
    };
    for (const auto &c : cases) {
        Start("MEMORY");
        Put(c.rows);
        EXPECT_EQ(CheckWin(table_, window_), c.won) << ::testing::PrintToString(c.rows);
    }

    // The last pair: its second card shows the win while both are still face up.
    Start("MEMORY");
    window_.PlayedWaves.clear();
    Put({{1, "5H"}, {32, "-5H"}});
    table_.MemoryFirst = 1;
    ASSERT_EQ(WinSounds(), 0);
    EXPECT_EQ(Click(32), kActed);
    EXPECT_EQ(WinSounds(), 1);
    EXPECT_EQ(Cards(table_, 1) + " " + Cards(table_, 32), "5H 5H") << "the last pair stays on the table";
    EXPECT_EQ(Click(1), kRefused);
    EXPECT_EQ(WinSounds(), 2) << "no memory of the win: it shows again";
}

TEST_F(MemoryTest, NothingIsEverDropped)
{
    Put({{1, "5H"}, {2, "-5H"}});
    table_.SourceRow = 1, table_.Rows[1].SelStart = 1;
    table_.TargetRow = 2, table_.Rows[2].SelStart = 1;
    EXPECT_FALSE(DropRule(table_, 2, window_));
    EXPECT_EQ(Cards(table_, 1) + "|" + Cards(table_, 2), "5H|-5H");
}

} // namespace
