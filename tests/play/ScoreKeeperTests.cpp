// The score kept with the steps: held at 0, taken back by undo, timed, the Vegas total carried from
// deal to deal, and the two signals that tell of a step and of a win.
#include "PlaySupport.h"

#include "GameStart.h"
#include "Klondike.h"
#include "ScoreKeeper.h"

#include <tuple>
#include <vector>

using namespace tablino;
using namespace playtest;

namespace {

using namespace klondike;

// Klondike with every card on the foundations but the king of hearts, which lies on column 1.
const Position kOneMoveFromTheWin{{1, "KH"},
                                  {10, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"},
                                  {11, "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"},
                                  {12, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS"},
                                  {13, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH"}};

// The tests set a score mode, then call this so that the fresh deal is scored under that mode.
void DealAgain(Player &player)
{
    ASSERT_TRUE(DealGame(player.table, player.table.GamePlayed, 0, player.window));
    player.recorder.NewDeal(player.table);
}

TEST(ScoreKeeper, TheScoreNeverGoesBelowZeroAndUndoGivesBackWhatWasCounted)
{
    Player player("KLONDIKE", "A");
    player.Lay({{1, "-9S AC"}, {kWaste, "5C"}});
    // The stock is empty and the waste holds one card, so the press refills. The refill would cost
    // 100 on level A, but the score is held at 0, and the undo must then give back nothing.
    ASSERT_EQ(player.Press(kStock, 0), kActed) << "a refill at 0";
    EXPECT_EQ(player.recorder.Score().Shown(), 0);
    ASSERT_TRUE(player.Undo());
    EXPECT_EQ(player.recorder.Score().Shown(), 0);

    ASSERT_TRUE(player.Move(1, 2, 10));
    // 10 for the ace on foundation row 10, plus 5 for the nine turned up under it.
    EXPECT_EQ(player.recorder.Score().Shown(), 15) << "to a foundation, and the nine turned up";
    ASSERT_EQ(player.Press(kStock, 0), kActed);
    // 15 − 100 would be −85, and the floor holds it at 0. The undo that follows returns the 15
    // that stood before, not 0 + 100.
    EXPECT_EQ(player.recorder.Score().Shown(), 0) << "a refill costs 100 on Easy, down to 0";
    ASSERT_TRUE(player.Undo());
    EXPECT_EQ(player.recorder.Score().Shown(), 15);
    ASSERT_TRUE(player.Redo());
    // The redo brings back the clamped 0.
    EXPECT_EQ(player.recorder.Score().Shown(), 0);
}

TEST(ScoreKeeper, TheVegasTotalCarriesFromDealToDeal)
{
    Player player("KLONDIKE");
    player.recorder.Score().SetMode(ScoreMode::Vegas);
    DealAgain(player);
    // Vegas charges 52 for a Klondike deal: 0 − 52 = −52.
    EXPECT_EQ(player.recorder.Score().Shown(), -52);
    player.Lay({{1, "2C AC"}, {kStock, "-5D"}});
    ASSERT_TRUE(player.Move(1, 2, 10));
    ASSERT_TRUE(player.Move(1, 1, 10));
    // Two cards reach foundation row 10 at 5 each: −52 + 10 = −42.
    EXPECT_EQ(player.recorder.Score().VegasTotal(), -42);
    ASSERT_TRUE(player.Undo());
    // The undo takes back the ace's 5, giving −47.
    EXPECT_EQ(player.recorder.Score().Shown(), -47);

    DealAgain(player);
    // The new deal charges 52 on top of the −47 left after the undo, giving −99. The undone step
    // can no longer be redone.
    EXPECT_EQ(player.recorder.Score().VegasTotal(), -99);
    EXPECT_EQ(player.recorder.Score().Shown(), -99);
    EXPECT_FALSE(player.recorder.CanRedo());

    // Another game is scored as with "Normal"; the total waits for the next Klondike deal.
    ASSERT_TRUE(DealGame(player.table, QStringLiteral("FREECEL"), 0, player.window));
    player.recorder.NewDeal(player.table);
    EXPECT_EQ(player.recorder.Score().Shown(), 0);
    EXPECT_EQ(player.recorder.Score().VegasTotal(), -99);
    ASSERT_TRUE(DealGame(player.table, QStringLiteral("KLONDIKE"), 0, player.window));
    player.recorder.NewDeal(player.table);
    // Back in Klondike, the kept −99 pays for the deal: −99 − 52 = −151.
    EXPECT_EQ(player.recorder.Score().Shown(), -151);

    // The statistics keep the total between runs.
    player.recorder.Score().SetVegasTotal(300);
    EXPECT_EQ(player.recorder.Score().Shown(), 300);
    DealAgain(player);
    // The set total pays for the next deal: 300 − 52 = 248.
    EXPECT_EQ(player.recorder.Score().VegasTotal(), 248);
}

TEST(ScoreKeeper, NoneShowsZero)
{
    Player player("KLONDIKE");
    player.recorder.Score().SetMode(ScoreMode::None);
    DealAgain(player);
    player.Lay({{1, "AC"}});
    ASSERT_TRUE(player.Move(1, 1, 10));
    // Under None the ace to a foundation, worth 10 under Normal, shows 0.
    EXPECT_EQ(player.recorder.Score().Shown(), 0);
}

TEST(ScoreKeeper, TimedTakesTwoEveryTenSecondsUntilTheWin)
{
    Player player("FREECEL");
    player.recorder.Score().SetTimed(true);
    DealAgain(player);
    player.Lay({{9, "AC"}, {10, "2C"}, {11, "3C"}});
    ASSERT_TRUE(player.Move(9, 1, 5));
    ASSERT_TRUE(player.Move(10, 1, 5));
    // The ace and then the two go to row 5, at 10 each: 20.
    ASSERT_EQ(player.recorder.Score().Shown(), 20);
    for (int32_t s = 1; s <= 25; ++s)
        player.recorder.Tick(s);
    // A penalty of 2 at 10 s and at 20 s: 20 − 4 = 16.
    EXPECT_EQ(player.recorder.Score().Shown(), 16) << "at 10 and 20 seconds";
    ASSERT_TRUE(player.Undo());
    // The undone step's 10 goes: 16 − 10 = 6.
    EXPECT_EQ(player.recorder.Score().Shown(), 6) << "the step's points go; the time stays counted";
    for (int32_t s = 26; s <= 60; ++s)
        player.recorder.Tick(s);
    // Penalties at 30, 40, 50 and 60 s take 8: 6 − 8 = −2, held at 0.
    EXPECT_EQ(player.recorder.Score().Shown(), 0) << "never below 0";
    ASSERT_TRUE(player.Redo());
    // The redone 10 is added to the held 0, not to −2.
    EXPECT_EQ(player.recorder.Score().Shown(), 10);
    ASSERT_TRUE(player.Move(11, 1, 5));
    ASSERT_TRUE(player.recorder.WonOnTable());
    for (int32_t s = 61; s <= 90; ++s)
        player.recorder.Tick(s);
    // The ticks to 90 s would take 6 more, but after the win the score stays at the two steps' 10
    // + 10.
    EXPECT_EQ(player.recorder.Score().Shown(), 20) << "a won deal is no longer timed";
}

TEST(ScoreKeeper, ATimedKlondikeWinEarnsItsBonus)
{
    Player player("KLONDIKE");
    player.recorder.Score().SetTimed(true);
    DealAgain(player);
    player.Lay(kOneMoveFromTheWin);
    // At 140 s the bonus is 5000. The rule cases give 7000 at 100 s and 23333 at 30 s, and all
    // three fit 700000 divided by the seconds, rounded down.
    player.seconds = 140;
    ASSERT_TRUE(player.Move(1, 1, 13));
    EXPECT_EQ(player.recorder.Score().Shown(), 10 + 5000);
    ASSERT_TRUE(player.Undo());
    // The winning step's 10 and its bonus go back together, leaving the deal's 0.
    EXPECT_EQ(player.recorder.Score().Shown(), 0) << "the bonus goes with the winning step";
}

TEST(ScoreKeeper, TheSignalsTellOfEachStepAndOfTheFirstWinOfADeal)
{
    Player player("KLONDIKE");
    std::vector<bool> steps;
    std::vector<std::tuple<int32_t, int32_t, bool>> wins;
    QObject::connect(&player.recorder, &PlayRecorder::StepRecorded, [&](bool first) { steps.push_back(first); });
    QObject::connect(&player.recorder, &PlayRecorder::WinRecorded,
                     [&](int32_t score, int32_t seconds, bool first) { wins.emplace_back(score, seconds, first); });
    player.Lay(kOneMoveFromTheWin);
    // A face-down five on row 2 and the six of hearts on row 3, so the press picks a card whose
    // drop on row 2 is refused.
    gamestest::SetCards(player.table, 2, "-5S");
    gamestest::SetCards(player.table, 3, "6H");
    ASSERT_EQ(player.Press(3, 1), kPicked);
    EXPECT_TRUE(steps.empty()) << "lifting is no step";
    EXPECT_FALSE(player.DropOn(2));
    EXPECT_TRUE(steps.empty()) << "a refused drop is no step";

    // Both rows are emptied again, so the king's move leaves every card on the foundations.
    gamestest::SetCards(player.table, 2, "");
    gamestest::SetCards(player.table, 3, "");
    player.seconds = 42;
    ASSERT_TRUE(player.Move(1, 1, 13));
    EXPECT_EQ(steps, std::vector<bool>{true});
    ASSERT_EQ(wins.size(), 1u);
    // 10 for the king on a foundation, the 42 seconds held in player.seconds, and true because it
    // is the deal's first win.
    EXPECT_EQ(wins[0], std::make_tuple(10, 42, true));

    // Undone and made again: the same deal is not won a second time.
    ASSERT_TRUE(player.Undo());
    ASSERT_TRUE(player.Redo());
    // Redo restores the won table without a second WinRecorded. The steps vector below shows that
    // it emits no StepRecorded either.
    EXPECT_EQ(wins.size(), 1u) << "redo is no new win";
    ASSERT_TRUE(player.Undo());
    player.seconds = 50;
    ASSERT_TRUE(player.Move(1, 1, 13));
    // The step made again after the undo carries false, although the earlier step was undone.
    EXPECT_EQ(steps, (std::vector<bool>{true, false}));
    ASSERT_EQ(wins.size(), 2u);
    // A second win of the same deal is signalled with its own 50 seconds, marked false.
    EXPECT_EQ(wins[1], std::make_tuple(10, 50, false));

    // A new deal is played and won afresh.
    DealAgain(player);
    player.Lay(kOneMoveFromTheWin);
    ASSERT_TRUE(player.Move(1, 1, 13));
    EXPECT_EQ(steps, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(wins.size(), 3u);
    // After DealAgain the flag starts over: the step is first again, and the win is first again.
    EXPECT_TRUE(std::get<2>(wins[2]));
}

} // namespace
