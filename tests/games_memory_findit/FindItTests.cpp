// Find it: the deal of the grid and the pile and their places, a match taking both cards, refused
// clicks (the pile never matches itself), and the win on the last match.
#include "ClickTable.h"

#include "FindIt.h"
#include "GameStart.h"
#include "Layout.h"
#include "Rules.h"

#include <set>

using namespace tablino;
using namespace mftest;

namespace {

constexpr int32_t kPile = findit::kPile;

class FindItTest : public ClickTable {
protected:
    void SetUp() override
    {
        ClickTable::SetUp();
        Start("FINDIT");
    }
};

TEST_F(FindItTest, TheDealShowsTwentyEightCardsAndAPileOfTheSameCardsInTheOrdersSecondHalf)
{
    FixedClock clock(777);
    Deal(table_, "FINDIT");
    EXPECT_EQ(table_.GamePlayed, "FINDIT");
    ASSERT_EQ(table_.RowCount, 29);
    std::multiset<int32_t> grid, pile;
    for (int32_t r = 1; r <= findit::kPlaces; ++r) {
        const TRow &row = table_.Rows[r];
        EXPECT_EQ(row.Kind, kStockRow) << "row " << r;
        ASSERT_EQ(row.Count, 1) << "row " << r;
        EXPECT_FALSE(row.Cards[1].FaceDown) << "row " << r;
        EXPECT_EQ(row.Cards[1].Number, table_.Order[r - 1]) << "row " << r;
        grid.insert(row.Cards[1].Number);
    }
    const TRow &stack = table_.Rows[kPile];
    EXPECT_EQ(stack.Kind, kStockRow) << "the pile acts on a click too";
    ASSERT_EQ(stack.Count, 28);
    for (int32_t i = 1; i <= stack.Count; ++i) {
        EXPECT_FALSE(stack.Cards[i].FaceDown) << "pile card " << i;
        EXPECT_EQ(stack.Cards[i].Number, table_.Order[27 + i]) << "pile card " << i << ": the last one dealt on top";
        pile.insert(stack.Cards[i].Number);
    }
    EXPECT_EQ(std::set<int32_t>(grid.begin(), grid.end()).size(), 28u) << "28 different cards";
    EXPECT_EQ(pile, grid) << "each grid card once in the pile";
    EXPECT_FALSE(CheckWin(table_, window_));
}

// Four lines of seven and the pile right of them, halfway down the second line. The lines lie one card
// height and one horizontal gap apart: for 71 × 98 cards at gap 2 that is 99 (the vertical gap is 2),
// and the pile 148.5 below the first line, 148 to the even neighbour.
TEST(FindItPlaces, TheGridLiesInFourLinesOfSevenAndThePileBesideIt)
{
    TCardtable table; // no cardset: the layout keeps the card size
    table.CardWidth = 71, table.CardHeight = 98;
    table.OriginX = 10, table.OriginY = 20;
    HeadlessWindow window(QSize(1000, 701));
    ASSERT_TRUE(DealGame(table, QStringLiteral("FINDIT"), 0, window));
    const struct {
        int32_t row, x, y;
    } cases[] = {{1, 10, 20}, {7, 442, 20}, {8, 10, 119}, {22, 10, 317}, {28, 442, 317}, {kPile, 514, 168}};
    for (const auto &c : cases) {
        EXPECT_EQ(table.Rows[c.row].X, c.x) << "row " << c.row;
        EXPECT_EQ(table.Rows[c.row].Y, c.y) << "row " << c.row;
        EXPECT_EQ(table.Rows[c.row].DX, 0);
        EXPECT_EQ(table.Rows[c.row].DY, 0);
    }

    // The origin centres 8 × 72 across (the pile's column counts) and 4 × 99 down.
    LayoutTable(table, 20, window);
    EXPECT_EQ(table.CardWidth, 71);
    EXPECT_EQ(table.OriginX, 212);
    EXPECT_EQ(table.OriginY, 142) << "(701 - 20 - 396) / 2 = 142.5, to the even neighbour";
    EXPECT_EQ(table.Rows[kPile].X, 212 + 7 * 72);
    EXPECT_EQ(table.Rows[kPile].Y, 142 + 148);
}

// The pile lies one and a half line pitches down, rounded to the nearest, halves to the even neighbour.
TEST(FindItPlaces, ThePileIsHalfwayDownTheSecondLineRoundedHalvesToEven)
{
    const struct {
        int32_t height, below; // the pitch is the height + 1 (the horizontal gap of 71-wide cards)
    } cases[] = {{96, 146}, {98, 148}, {100, 152}};
    for (const auto &c : cases) {
        TCardtable table;
        table.CardWidth = 71, table.CardHeight = c.height;
        HeadlessWindow window(QSize(1000, 700));
        ASSERT_TRUE(DealGame(table, QStringLiteral("FINDIT"), 0, window));
        EXPECT_EQ(table.Rows[kPile].Y, c.below) << "cards " << c.height << " high";
    }
}

// One click on row `click` of a table laid out as `rows`.
struct ClickCase {
    const char *name;
    Layout rows;
    int32_t click;
    SelectResult result;
    const char *placeAfter, *pileAfter; // the clicked row and the pile
};

TEST_F(FindItTest, AClickOnTheCardOfThePilesTopCardTakesBothAway)
{
    const ClickCase cases[] = {
        {"the match", {{3, "7C"}, {kPile, "2D 7C"}}, 3, kActed, "", "2D"},
        {"the match on the last line", {{28, "KS"}, {kPile, "2D 7C KS"}}, 28, kActed, "", "2D 7C"},
        {"one rank, another suit", {{3, "7D"}, {kPile, "2D 7C"}}, 3, kRefused, "7D", "2D 7C"},
        {"one suit, another rank", {{3, "8C"}, {kPile, "2D 7C"}}, 3, kRefused, "8C", "2D 7C"},
        {"the card under the pile's top", {{3, "2D"}, {kPile, "2D 7C"}}, 3, kRefused, "2D", "2D 7C"},
        {"an empty place", {{3, ""}, {4, "7C"}, {kPile, "2D 7C"}}, 3, kRefused, "", "2D 7C"},
        {"an empty place and an empty pile", {{3, ""}, {4, "7C"}, {kPile, ""}}, 3, kRefused, "", ""},
        {"a card when the pile is empty", {{3, "7C"}, {kPile, ""}}, 3, kRefused, "7C", ""},
        {"the pile", {{3, "7C"}, {kPile, "2D 7C"}}, kPile, kRefused, "2D 7C", "2D 7C"},
        {"the pile with one card left", {{3, "7C"}, {kPile, "7C"}}, kPile, kRefused, "7C", "7C"},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        Start("FINDIT");
        Put(c.rows);
        const std::string before = Snapshot();
        EXPECT_EQ(Click(c.click), c.result);
        EXPECT_EQ(Cards(table_, c.click), c.placeAfter);
        EXPECT_EQ(Cards(table_, kPile), c.pileAfter);
        if (c.result == kRefused) {
            EXPECT_EQ(Snapshot(), before) << "a refused click changes nothing";
        }
        EXPECT_EQ(table_.SourceRow, c.result == kActed ? 0 : c.click) << "a click that acted leaves nothing selected";
    }
}

TEST_F(FindItTest, TheMatchIsDrawnAtOnceThePileShowingItsNextCard)
{
    Put({{3, "7C"}, {4, "2D"}, {kPile, "2D 7C"}});
    window_.InvalidateAll();
    window_.Paint();
    ASSERT_EQ(Click(3), kActed);
    EXPECT_TRUE(Shows(3, table_.EmptyImage));
    EXPECT_TRUE(Shows(kPile, FaceOf("2D")));
    ASSERT_EQ(Click(4), kActed);
    EXPECT_TRUE(Shows(kPile, table_.EmptyImage));
}

TEST_F(FindItTest, TheGameIsWonWhenTheGridIsEmptyAndTheLastMatchShowsTheWin)
{
    const struct {
        Layout rows;
        bool won;
    } cases[] = {
        {{}, true},
        {{{kPile, "7C"}}, true}, // only the grid counts
        {{{1, "7C"}}, false},
        {{{28, "7C"}, {kPile, "7C"}}, false},
    };
    for (const auto &c : cases) {
        Start("FINDIT");
        Put(c.rows);
        EXPECT_EQ(CheckWin(table_, window_), c.won) << ::testing::PrintToString(c.rows);
    }

    Start("FINDIT");
    window_.PlayedWaves.clear();
    Put({{28, "QS"}, {kPile, "QS"}});
    ASSERT_EQ(WinSounds(), 0);
    EXPECT_EQ(Click(kPile), kRefused);
    EXPECT_EQ(WinSounds(), 0);
    EXPECT_EQ(Click(28), kActed);
    EXPECT_EQ(WinSounds(), 1) << "the 28th match";
}

TEST_F(FindItTest, NothingIsEverDropped)
{
    Put({{3, "7C"}, {kPile, "2D 7C"}});
    table_.SourceRow = kPile, table_.Rows[kPile].SelStart = 2;
    table_.TargetRow = 3, table_.Rows[3].SelStart = 1;
    EXPECT_FALSE(DropRule(table_, 3, window_));
    EXPECT_EQ(Cards(table_, 3) + "|" + Cards(table_, kPile), "7C|2D 7C");
}

} // namespace
