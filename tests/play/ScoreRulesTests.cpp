// The score rules as tables of cases: the points of every way of scoring for what a step did, what
// real actions of the games count, the time penalty and the names the settings keep.
#include "PlaySupport.h"

#include "GameTable.h"
#include "Golf.h"
#include "Klondike.h"
#include "Pyramid.h"
#include "Quatro.h"
#include "ScoreRules.h"

using namespace tablino;
using namespace playtest;

namespace {

// The arguments follow the order of StepCounts' members: cards to a foundation, cards off a
// foundation, waste to column, cards turned up, refills, the net count of cards leaving play, and
// whether the step won.
StepCounts Counted(int32_t toFoundation, int32_t fromFoundation, int32_t wasteToColumn, int32_t turnedUp,
                   int32_t refills, int32_t leftPlay, bool won = false)
{
    return {toFoundation, fromFoundation, wasteToColumn, turnedUp, refills, leftPlay, won};
}

// The third member is true only through this helper and false through Other. Hard and seconds feed
// the refill cost and the timed bonus.
ScoreContext Klondike(ScoreMode mode, bool timed = false, bool hard = false, int32_t seconds = 0)
{
    return {mode, timed, true, hard, seconds};
}

ScoreContext Other(ScoreMode mode, bool timed = false) { return {mode, timed, false, false, 0}; }

TEST(ScoreRules, PointsOfAStepForEachWayOfScoring)
{
    using enum ScoreMode;
    // By the cases, Normal Klondike gives 10 per card to a foundation and 5 for a waste card to a
    // column or a card turned up (a move that does both gives 15). A card back costs −15, and a
    // refill −100, or −20 when hard. Vegas counts only foundation cards, at 5 each. The other
    // games give 10 for each card of the net count leaving play, in any mode but None.
    struct Case {
        const char *what;
        StepCounts counts;
        ScoreContext context;
        // The first member holds what Normal and the other games score, and the second what
        // Klondike for Vegas scores. In every case at least one of the two is 0.
        StepPoints expected;
    } cases[] = {
        {"Klondike: a card to a foundation", Counted(1, 0, 0, 0, 0, 1), Klondike(Normal), {10, 0}},
        {"Klondike: waste to a column", Counted(0, 0, 1, 0, 0, 0), Klondike(Normal), {5, 0}},
        {"Klondike: a card turned up", Counted(0, 0, 0, 1, 0, 0), Klondike(Normal), {5, 0}},
        {"Klondike: a move that turns a card up", Counted(1, 0, 0, 1, 0, 1), Klondike(Normal), {15, 0}},
        {"Klondike: a foundation card back to a column", Counted(0, 1, 0, 0, 0, -1), Klondike(Normal), {-15, 0}},
        {"Klondike: a refill, Easy and Medium", Counted(0, 0, 0, 0, 1, 0), Klondike(Normal), {-100, 0}},
        {"Klondike: a refill, Hard", Counted(0, 0, 0, 0, 1, 0), Klondike(Normal, false, true), {-20, 0}},
        {"Klondike: \"Auto finish\" of six cards", Counted(6, 0, 0, 0, 0, 6), Klondike(Normal), {60, 0}},
        {"Klondike: a timed win after 100 s", Counted(1, 0, 0, 0, 0, 1, true), Klondike(Normal, true, false, 100),
         {10 + 7000, 0}},
        {"Klondike: a timed win after exactly 30 s", Counted(1, 0, 0, 0, 0, 1, true),
         Klondike(Normal, true, false, 30), {10 + 23333, 0}},
        {"Klondike: a timed win after 29 s earns no bonus", Counted(1, 0, 0, 0, 0, 1, true),
         Klondike(Normal, true, false, 29), {10, 0}},
        {"Klondike: a win that is not timed earns no bonus", Counted(1, 0, 0, 0, 0, 1, true),
         Klondike(Normal, false, false, 100), {10, 0}},
        {"Vegas: a card to a foundation", Counted(1, 0, 0, 1, 0, 1), Klondike(Vegas), {0, 5}},
        {"Vegas: three cards to the foundations", Counted(3, 0, 0, 0, 0, 3), Klondike(Vegas), {0, 15}},
        {"Vegas: a card taken off a foundation", Counted(0, 1, 0, 0, 0, -1), Klondike(Vegas), {0, -5}},
        {"Vegas: the waste, a turn and a refill count nothing", Counted(0, 0, 1, 1, 1, 0), Klondike(Vegas), {0, 0}},
        {"Vegas: a timed win earns no bonus", Counted(1, 0, 0, 0, 0, 1, true), Klondike(Vegas, true, false, 100),
         {0, 5}},
        {"None: nothing", Counted(4, 0, 1, 1, 1, 4, true), Klondike(None, true, false, 100), {0, 0}},
        {"None, another game: nothing", Counted(0, 0, 0, 0, 0, 2), Other(None), {0, 0}},
        {"another game: a card leaves play", Counted(0, 0, 0, 0, 0, 1), Other(Normal), {10, 0}},
        {"another game: a pair leaves play", Counted(0, 0, 0, 0, 0, 2), Other(Normal), {20, 0}},
        {"another game: a suit of thirteen", Counted(0, 0, 0, 0, 0, 13), Other(Normal), {130, 0}},
        {"another game: a card comes back", Counted(0, 1, 0, 0, 0, -1), Other(Normal), {-10, 0}},
        {"another game, Vegas: as Normal", Counted(0, 0, 0, 0, 0, 2), Other(Vegas), {20, 0}},
        {"another game: turns and refills count nothing", Counted(0, 0, 1, 1, 1, 0), Other(Normal), {0, 0}},
        {"another game: a timed win earns no bonus", Counted(0, 0, 0, 0, 0, 1, true), Other(Normal, true), {10, 0}},
    };
    // A timed Normal Klondike win adds 7000 at 100 s and 23333 at 30 s, and nothing at 29 s. This
    // fits 700000 divided by the seconds, rounded down, with 30 s the least that earns it.
    for (const Case &c : cases)
        EXPECT_EQ(PointsOf(c.counts, c.context), c.expected) << c.what;
}

TEST(ScoreRules, ADealCostsOnlyKlondikePlayedForVegas)
{
    // Only Klondike in Vegas mode charges 52 for a deal.
    EXPECT_EQ(DealCost(Klondike(ScoreMode::Vegas)), 52);
    EXPECT_EQ(DealCost(Klondike(ScoreMode::Normal)), 0);
    EXPECT_EQ(DealCost(Klondike(ScoreMode::None)), 0);
    EXPECT_EQ(DealCost(Other(ScoreMode::Vegas)), 0);
}

TEST(ScoreRules, TimedTakesTwoEveryTenSeconds)
{
    struct Case {
        const char *what;
        ScoreContext context;
        // A penalty of 2 falls when the seconds are a nonzero multiple of 10, so 0 and 15 cost
        // nothing. Klondike for Vegas is never timed; another game for Vegas is timed as with
        // Normal.
        int32_t seconds, expected;
    } cases[] = {
        {"the tenth second", Klondike(ScoreMode::Normal, true), 10, 2},
        {"the thirtieth second", Klondike(ScoreMode::Normal, true), 30, 2},
        {"between", Klondike(ScoreMode::Normal, true), 15, 0},
        {"the deal's start", Klondike(ScoreMode::Normal, true), 0, 0},
        {"not timed", Klondike(ScoreMode::Normal, false), 10, 0},
        {"Klondike for Vegas is never timed", Klondike(ScoreMode::Vegas, true), 10, 0},
        {"another game for Vegas is", Other(ScoreMode::Vegas, true), 20, 2},
        {"None", Other(ScoreMode::None, true), 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TimePenalty(c.context, c.seconds), c.expected) << c.what;
}

TEST(ScoreRules, TheSettingsNameEachWayOfScoring)
{
    for (ScoreMode mode : {ScoreMode::Normal, ScoreMode::Vegas, ScoreMode::None})
        EXPECT_EQ(ScoreModeOfName(ScoreModeName(mode)), mode);
    // The lowercase name is read as Vegas too.
    EXPECT_EQ(ScoreModeOfName(QStringLiteral("vegas")), ScoreMode::Vegas);
    // "Timed" names no mode; timing is the separate flag that SetTimed sets.
    EXPECT_FALSE(ScoreModeOfName(QStringLiteral("Timed")));
    // A null QString names no mode either.
    EXPECT_FALSE(ScoreModeOfName(QString()));
}

// What real actions count: each case lays a position, records one action and counts its step.
TEST(ScoreRules, WhatKlondikeActionsCount)
{
    using namespace klondike;
    struct Case {
        const char *what;
        const char *level;
        Position position;
        // from and s are as Press takes them. With to at 0, the press alone must act.
        int32_t from, s, to; // `to` 0: the press alone
        StepCounts expected;
    } cases[] = {
        {"a column card to a foundation, turning one up", "A", {{1, "-9S AC"}}, 1, 2, 10,
         Counted(1, 0, 0, 1, 0, 1)},
        {"a waste card to a foundation", "A", {{kWaste, "AD"}, {kStock, "-5S"}}, kWaste, 1, 11, Counted(1, 0, 0, 0, 0, 1)},
        {"a waste card to a column", "A", {{1, "6D"}, {kWaste, "5C"}}, kWaste, 1, 1, Counted(0, 0, 1, 0, 0, 0)},
        {"a run between columns, turning one up", "A", {{1, "-2S 5C 4H"}, {2, "6D"}}, 1, 2, 2,
         Counted(0, 0, 0, 1, 0, 0)},
        {"a king to an empty column", "A", {{1, "KH"}, {kStock, "-AS"}}, 1, 1, 2, Counted(0, 0, 0, 0, 0, 0)},
        {"a stock turn", "C", {{kStock, "-AS -2S -3S -4S"}}, kStock, 4, 0, Counted(0, 0, 0, 0, 0, 0)},
        {"a refill", "C", {{kWaste, "AS 2S"}}, kStock, 0, 0, Counted(0, 0, 0, 0, 1, 0)},
    };
    // Each case gets a fresh Player at its own level, so no case sees another's history.
    for (const Case &c : cases) {
        Player player("KLONDIKE", c.level);
        player.Lay(c.position);
        if (c.to == 0)
            EXPECT_EQ(player.Press(c.from, c.s), kActed) << c.what;
        else
            EXPECT_TRUE(player.Move(c.from, c.s, c.to)) << c.what;
        // The step is rebuilt from outside: undo to the state before, snapshot it, redo, and
        // StepTo from that snapshot to the table now yields the step just recorded.
        const std::optional<TableStep> step = [&] {
            // The step just recorded, taken back and made again to read it.
            TableSnapshot snapshot;
            EXPECT_TRUE(player.Undo()) << c.what;
            snapshot.Take(player.table, nullptr);
            EXPECT_TRUE(player.Redo()) << c.what;
            return snapshot.StepTo(player.table, FindGame(player.table.GamePlayed));
        }();
        ASSERT_TRUE(step) << c.what;
        // For example, the run 5C 4H onto the six of diamonds turns up the two of spades and
        // counts only that turn, while the king to an empty column counts nothing.
        EXPECT_EQ(CountStep(*step), c.expected) << c.what;
    }
}

// The other games count the cards that leave play: what lies on the rows each game keeps in play.
TEST(ScoreRules, WhatLeavesPlayInTheOtherGames)
{
    struct Case {
        const char *what;
        const char *key;
        Position position;
        int32_t from, s, to; // `to` 0: the press alone
        // expected is the number of cards that leave play, and each is worth 10 points.
        int32_t expected;
    } cases[] = {
        {"Pyramid: a king to the discard pile", "PYRAMID", {{28, "KC"}, {pyramid::kStock, "-AC"}}, 28, 1, 0, 1},
        {"Pyramid: a pair", "PYRAMID", {{28, "8C"}, {27, "5D"}, {pyramid::kStock, "-AC"}}, 28, 1, 27, 2},
        {"Pyramid: a stock turn", "PYRAMID", {{1, "8C"}, {pyramid::kStock, "-AC"}}, pyramid::kStock, 1, 0, 0},
        {"Golf: a column card to the waste", "GOLF", {{golf::kWaste, "5C"}, {golf::kFirstColumn, "4D"}},
         golf::kFirstColumn, 1, 0, 1},
        {"Golf: a stock card to the waste", "GOLF", {{golf::kWaste, "5C"}, {golf::kStock, "-4D"}}, golf::kStock, 1,
         0, 0},
        {"Quatro: a ten leaves", "QUATRO", {{1, "KC"}, {2, "TD"}}, 2, 1, 0, 1},
        {"Quatro: two cards adding up to ten", "QUATRO", {{1, "KC"}, {2, "3D"}, {3, "7C"}}, 2, 1, 3, 2},
        {"Freecell: a card to a foundation", "FREECEL", {{9, "AC"}}, 9, 1, 5, 1},
        {"Freecell: a card to a free cell", "FREECEL", {{9, "AC"}}, 9, 1, 1, 0},
    };
    for (const Case &c : cases) {
        Player player(c.key);
        player.Lay(c.position);
        // Every empty place from 1 to quatro::kPlaces gets a king of diamonds before QuatroFull is
        // set, so the case's own cards stay where it laid them.
        if (std::string(c.key) == "QUATRO") {
            // The removal phase: every place holds one card.
            for (int32_t p = 1; p <= quatro::kPlaces; ++p)
                if (player.table.Rows[p].Count == 0)
                    gamestest::SetCards(player.table, p, "KD");
            player.table.QuatroFull = true;
        }
        // The score is read before the action, so only the action's points are compared and
        // whatever the deal left does not matter.
        const int32_t scoreBefore = player.recorder.Score().Shown();
        if (c.to == 0)
            EXPECT_EQ(player.Press(c.from, c.s), kActed) << c.what;
        else
            EXPECT_TRUE(player.Move(c.from, c.s, c.to)) << c.what;
        // For example, the Pyramid eight and five are a pair: 2 cards, a rise of 20.
        EXPECT_EQ(player.recorder.Score().Shown() - scoreBefore, 10 * c.expected) << c.what;
    }
}

} // namespace
