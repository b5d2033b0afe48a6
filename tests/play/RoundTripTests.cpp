// Undo and redo on every game of the game table: a random sequence of actions through the rule entry
// points, each legal action recorded; then undone step by step to the deal and redone to the end, the
// table equal at every step to the state recorded there. A game added to the table is covered at once.
#include "PlaySupport.h"

#include "GameTable.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using namespace tablino;
using namespace playtest;

namespace {

// The card a press hits in row r: any card of a fan, the top card of a stack, SelStart 0 (or -1 on a
// marked place) where there is none.
int32_t PressedCard(const TRow &row, std::mt19937 &random)
{
    if (row.Count <= 0 || row.DY == 0)
        return row.Count;
    return std::uniform_int_distribution<int32_t>(1, row.Count)(random);
}

struct Played {
    std::vector<std::string> states; // after the deal, then after each step
    std::vector<int32_t> scores;
};

// Plays until `steps` steps are recorded or the attempts run out. A lifted selection is tried on the
// rows in random order until one takes it: most drops are refused, and a refused drop records nothing.
Played PlayRandomly(Player &player, std::mt19937 &random, size_t steps)
{
    Played played;
    played.states.push_back(RuleState(player.table));
    played.scores.push_back(player.recorder.Score().Shown());
    TCardtable &table = player.table;
    std::vector<int32_t> rows(size_t(table.RowCount));
    std::iota(rows.begin(), rows.end(), 1);
    const auto keep = [&] {
        if (player.recorder.StepsDone() < played.states.size())
            return; // the action was refused
        EXPECT_EQ(player.recorder.StepsDone(), played.states.size()) << "one action, one step";
        played.states.push_back(RuleState(table));
        played.scores.push_back(player.recorder.Score().Shown());
        EXPECT_TRUE(NothingSelected(table));
    };
    for (int attempt = 0; attempt < 4000 && played.states.size() <= steps; ++attempt) {
        if (table.AutoFinishAvailable && attempt % 50 == 0) {
            player.AutoFinish();
            keep();
            continue;
        }
        const int32_t r = std::uniform_int_distribution<int32_t>(1, table.RowCount)(random);
        const SelectResult result = player.Press(r, PressedCard(table.Rows[r], random));
        keep();
        if (result != kPicked)
            continue;
        const int32_t s = table.Rows[r].SelStart;
        std::shuffle(rows.begin(), rows.end(), random);
        for (int32_t t : rows) {
            // A refused drop cleared the selection; the player lifts the same cards for the next row.
            table.SourceRow = r;
            table.Rows[r].SelStart = s;
            const bool moved = player.DropOn(t);
            keep();
            if (moved)
                break;
        }
        table.ClearSelection();
    }
    return played;
}

TEST(UndoRoundTrip, EveryGameUndoesToItsDealAndRedoesToTheEnd)
{
    for (const GameEntry &entry : GameTable()) {
        if (GameOf(entry) == nullptr)
            continue;
        SCOPED_TRACE(entry.Key);
        gamestest::FixedClock clock(7);
        Player player(entry.Key);
        std::mt19937 random(1234);
        const Played played = PlayRandomly(player, random, 40);
        const size_t steps = played.states.size() - 1;
        ASSERT_GE(steps, 10u) << "too few legal actions to show anything";
        ASSERT_EQ(player.recorder.StepsDone(), steps);
        EXPECT_FALSE(player.recorder.CanRedo());

        for (size_t k = steps; k >= 1; --k) {
            player.table.SourceRow = 3, player.table.Rows[3].SelStart = 1; // a selection undo must clear
            ASSERT_TRUE(player.Undo()) << "step " << k;
            ASSERT_EQ(RuleState(player.table), played.states[k - 1]) << "undo of step " << k;
            EXPECT_EQ(player.recorder.Score().Shown(), played.scores[k - 1]) << "undo of step " << k;
            EXPECT_TRUE(NothingSelected(player.table));
        }
        EXPECT_FALSE(player.recorder.CanUndo());
        EXPECT_FALSE(player.Undo());
        EXPECT_EQ(RuleState(player.table), played.states[0]);

        for (size_t k = 1; k <= steps; ++k) {
            ASSERT_TRUE(player.Redo()) << "step " << k;
            ASSERT_EQ(RuleState(player.table), played.states[k]) << "redo of step " << k;
            EXPECT_EQ(player.recorder.Score().Shown(), played.scores[k]) << "redo of step " << k;
        }
        EXPECT_FALSE(player.recorder.CanRedo());
        EXPECT_FALSE(player.Redo());
    }
}

} // namespace
