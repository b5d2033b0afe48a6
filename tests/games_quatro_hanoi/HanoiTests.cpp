// Hanoi on prepared tables through the rule entry points: the deal of the nine cards, which card may
// be lifted, where it may go, the win, and where the layout puts the three columns.
#include "PlayFixture.h"

#include "Hanoi.h"
#include "Layout.h"
#include "Rules.h"

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace tablino;
using namespace qhtest;

namespace {

// Every test starts from a dealt Hanoi table whose rows have all been emptied, so each case lays
// out its own columns with Put.
class HanoiTest : public RuleFixture {
protected:
    HanoiTest() : RuleFixture("HANOI") {}

    // Column c of the array goes to table row c + 1, because the table's rows are numbered from 1.
    // An empty string leaves that column without cards.
    void Put(const std::array<const char *, 3> &columns)
    {
        for (int32_t c = 0; c < 3; ++c)
            SetCards(table_, c + 1, columns[static_cast<size_t>(c)]);
    }
    // Reads rows 1 to 3 back in the same text form that Put takes, so a case can compare the whole
    // table after a move with one expectation.
    std::array<std::string, 3> Columns() const { return {Cards(table_, 1), Cards(table_, 2), Cards(table_, 3)}; }
};

TEST_F(HanoiTest, TheDealLaysTheAceToNineOfOneSuitThreeToAColumn)
{
    std::set<std::array<std::string, 3>> deals;
    // Each tick value seeds its own deal through FixedClock, and that deal is checked on its own.
    // The column texts go into a set, and at least two of the five seeds must give different
    // layouts.
    for (uint32_t ticks : {1u, 2u, 17u, 123456u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(ticks);
        FixedClock clock(ticks);
        Deal(table_, "HANOI");
        EXPECT_EQ(table_.FanPercent, 20);
        EXPECT_EQ(table_.GapPercent, 4);
        ASSERT_EQ(table_.RowCount, 3);
        std::set<int32_t> numbers, ranks;
        for (int32_t i = 1; i <= 3; ++i) {
            const TRow &column = table_.Rows[i];
            EXPECT_EQ(column.Kind, kTableauRow);
            ASSERT_EQ(column.Count, 3) << "column " << i;
            for (int32_t k = 1; k <= 3; ++k) {
                const TPlayingCard &card = column.Cards[k];
                // Order lists the nine dealt numbers column by column, so card k of column i is
                // Order[3(i - 1) + k - 1]. For example, column 2, card 1 is Order[3]. A dealt
                // number n must show up as Number 4n and Rank n.
                const int32_t n = table_.Order[3 * (i - 1) + k - 1];
                numbers.insert(n);
                EXPECT_EQ(card.Number, 4 * n) << "column " << i << " card " << k << " is number " << n;
                EXPECT_EQ(card.Rank, n);
                EXPECT_EQ(card.Suit, 2);
                EXPECT_FALSE(card.FaceDown);
                ranks.insert(card.Rank);
            }
        }
        // Equality with 1..9, together with the nine ranks, shows that Order is a permutation and
        // that no rank is dealt twice.
        EXPECT_EQ(numbers, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(ranks.size(), 9u);
        deals.insert(Columns());
    }
    EXPECT_GT(deals.size(), 1u) << "the clock decides the deal";
}

TEST_F(HanoiTest, OnlyTheTopCardOfAColumnIsLifted)
{
    struct Case {
        const char *name, *column;
        int32_t s;
        SelectResult result;
    } cases[] = {
        {"the top card", "5S 2S", 2, kPicked},          {"the only card", "7S", 1, kPicked},
        {"a card under another", "5S 2S", 1, kRefused}, {"the bottom of three", "9S 5S 2S", 1, kRefused},
        {"an empty column", "", 0, kRefused},
    };
    // A press only selects, whatever the answer: the column text must come back unchanged.
    // ClearSelection keeps one case's pick from reaching the next. The empty column is pressed at
    // s = 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put({c.column, "", ""});
        EXPECT_EQ(Select(1, c.s), c.result);
        EXPECT_EQ(Cards(table_, 1), c.column);
        table_.ClearSelection();
    }
}

TEST_F(HanoiTest, ACardGoesOntoAHigherCardOrAnEmptyColumn)
{
    struct Case {
        const char *name;
        std::array<const char *, 3> columns;
        int32_t from, s, to, at; // at: the target's card under the drop point, -1 its top card
        bool moved;
        std::array<std::string, 3> after;
    } cases[] = {
        {"a 4 onto a 7", {"9S 4S", "7S", ""}, 1, 2, 2, -1, true, {"9S", "7S 4S", ""}},
        {"a 7 onto a 4", {"9S 7S", "4S", ""}, 1, 2, 2, -1, false, {"9S 7S", "4S", ""}},
        {"a 9 onto an empty column", {"2S 9S", "", "AS"}, 1, 2, 2, -1, true, {"2S", "9S", "AS"}},
        {"the last card of a column onto an empty one", {"5S", "", ""}, 1, 1, 3, -1, true, {"", "", "5S"}},
        {"onto a lower card under the higher top card", {"4S", "2S 7S", ""}, 1, 1, 2, 1, false, {"4S", "2S 7S", ""}},
        {"onto the higher top card above a lower card", {"4S", "2S 7S", ""}, 1, 1, 2, 2, true, {"", "2S 7S 4S", ""}},
        {"a card from under another", {"9S 4S", "", ""}, 1, 1, 2, -1, false, {"9S 4S", "", ""}},
        {"onto its own column", {"9S 4S", "", ""}, 1, 2, 1, -1, false, {"9S 4S", "", ""}},
    };
    // The two "2S 7S" cases differ only in the drop point. The target's card 1 is refused and its
    // top card, card 2, is accepted, while the other cases use -1 for the top card. A refused drop
    // must leave every column as it was.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.columns);
        EXPECT_EQ(Drop(c.from, c.s, c.to, c.at), c.moved);
        EXPECT_EQ(Columns(), c.after);
    }
    // No case leaves nine cards on a column, so the win sound is never asked for.
    EXPECT_EQ(Wins(), 0);
}

// Won when one column holds all nine cards, whatever lies at its bottom.
TEST_F(HanoiTest, TheNinthCardOnAColumnWins)
{
    struct Case {
        const char *name;
        std::array<const char *, 3> columns;
        int32_t from, to;
    } cases[] = {
        {"in order", {"9S 8S 7S 6S 5S 4S 3S 2S", "AS", ""}, 2, 1},
        {"an ace dealt to the bottom", {"AS 9S 8S 7S 6S 5S 4S 3S", "", "2S"}, 3, 1},
        {"on the last column", {"", "AS", "5S 9S 8S 7S 6S 4S 3S 2S"}, 2, 3},
    };
    // Each case starts with eight cards on one column, and CheckWin must not report a win yet.
    // Moving the single card of `from` onto that column makes nine, which must add exactly one win
    // sound.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.columns);
        const int32_t before = Wins();
        EXPECT_FALSE(CheckWin(table_, window_)) << "eight cards";
        // s = Count lifts the top card of `from`, and the default drop point is the top card of
        // `to`.
        EXPECT_TRUE(Drop(c.from, table_.Rows[c.from].Count, c.to));
        EXPECT_EQ(table_.Rows[c.to].Count, 9);
        EXPECT_EQ(Wins(), before + 1);
    }
}

TEST_F(HanoiTest, TheLayoutPlacesThreeWidelyFannedColumns)
{
    LayoutTable(table_, 20, window_); // 71 × 96 cards: gx 3, gy 4, P 74, F 19
    EXPECT_EQ(table_.OriginX, 389);   // (1000 - 3 × 74) / 2
    EXPECT_EQ(table_.OriginY, 204);   // Nearest((680 - 4 - 9 × 19 - 96) / 2) = Nearest(204.5)
    // All three columns share OriginY, step right by the pitch of 74 and fan only downward by 19.
    for (int32_t i = 1; i <= 3; ++i) {
        const TRow &row = table_.Rows[i];
        EXPECT_EQ((std::array<int32_t, 4>{row.X, row.Y, row.DX, row.DY}),
                  (std::array<int32_t, 4>{389 + (i - 1) * 74, 204, 0, 19}))
            << "column " << i;
    }
}

} // namespace
