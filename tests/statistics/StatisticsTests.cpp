// Counting: a deal counts as played once, at its first step or its win; a win counts once per deal;
// a deal played and left unwon breaks the streak of its kind, and only of its kind.
#include "GameTable.h"
#include "Statistics.h"

#include <gtest/gtest.h>

#include <set>

using namespace tablino;

namespace {

// Kind index for a game key and level; level "C" by default, which for a game without levels finds
// its one kind too.
int Kind(const Statistics &statistics, const char *game, const char *level = "C")
{
    return statistics.KindOf(QString::fromLatin1(game), QString::fromLatin1(level));
}

const GameRecord &RecordOf(const Statistics &statistics, const char *game, const char *level = "C")
{
    return statistics.Record(Kind(statistics, game, level));
}

TEST(Statistics, HasAKindForEveryGameAndEveryLevelOfTheGamesWithLevels)
{
    const Statistics statistics;
    size_t expected = 0;
    std::set<QString> names;
    for (const GameEntry &entry : GameTable()) {
        // Games with levels have a kind for each of A, B and C; the others have one kind.
        expected += entry.HasLevels ? 3 : 1;
        // Every level name finds a kind even for a game without levels: its one kind, with an
        // empty level.
        for (const char *level : {"A", "B", "C"}) {
            const int kind = Kind(statistics, entry.Key, level);
            ASSERT_GE(kind, 0) << entry.Key << " " << level;
            EXPECT_EQ(statistics.Kinds()[size_t(kind)].Game, entry.Key);
            EXPECT_EQ(statistics.Kinds()[size_t(kind)].Level, entry.HasLevels ? QString(level) : QString());
        }
    }
    for (const StatisticsKind &kind : statistics.Kinds())
        names.insert(kind.Name());
    EXPECT_EQ(statistics.Kinds().size(), expected);
    EXPECT_EQ(names.size(), expected) << "every kind has a name of its own in the file";
    // Level A is captioned Easy and B Medium; a game without levels is captioned by its name
    // alone.
    EXPECT_EQ(statistics.Kinds()[size_t(Kind(statistics, "KLONDIKE", "A"))].Caption, "Klondike, Easy");
    EXPECT_EQ(statistics.Kinds()[size_t(Kind(statistics, "SPIDER", "B"))].Caption, "Spider, Medium");
    EXPECT_EQ(statistics.Kinds()[size_t(Kind(statistics, "FREECEL", "A"))].Caption, "Freecell");
    EXPECT_EQ(Kind(statistics, "NOGAME"), -1);
    EXPECT_EQ(Kind(statistics, "KLONDIKE", "X"), -1) << "a level Klondike does not have";
}

TEST(Statistics, ADealCountsAsPlayedOnceAtItsFirstStep)
{
    Statistics statistics;
    statistics.DealStarted("KLONDIKE", "C");
    EXPECT_TRUE(statistics.WaitsForFirstStep());
    EXPECT_EQ(RecordOf(statistics, "KLONDIKE").Played, 0) << "a deal without a step is not played";
    // Only the first step returns true, the one that counts the deal.
    EXPECT_TRUE(statistics.StepMade());
    EXPECT_FALSE(statistics.StepMade());
    EXPECT_FALSE(statistics.StepMade());
    EXPECT_FALSE(statistics.WaitsForFirstStep());
    EXPECT_EQ(RecordOf(statistics, "KLONDIKE").Played, 1);

    // A restart before any step neither counts a deal nor ends a streak; only the second start's
    // step counts, making 2.
    statistics.DealStarted("KLONDIKE", "C"); // Restart without a step
    statistics.DealStarted("KLONDIKE", "C");
    statistics.StepMade();
    EXPECT_EQ(RecordOf(statistics, "KLONDIKE").Played, 2);
    EXPECT_EQ(RecordOf(statistics, "KLONDIKE", "A").Played, 0) << "each level counts its own deals";
}

TEST(Statistics, AWinCountsOnceADealAlsoWhenUndoneAndWonAgain)
{
    Statistics statistics;
    statistics.DealStarted("FREECEL", "A");
    statistics.StepMade();
    // Won returns true only for the first win of a deal.
    EXPECT_TRUE(statistics.Won(120, 500));
    // The player undoes the winning move and wins again, slower and with a higher score.
    statistics.StepMade();
    EXPECT_FALSE(statistics.Won(130, 900));
    // A later win of the same deal, even a faster one with a higher score, changes nothing.
    EXPECT_FALSE(statistics.Won(5, 1000));
    const GameRecord &record = RecordOf(statistics, "FREECEL");
    EXPECT_EQ(record.Played, 1);
    EXPECT_EQ(record.Won, 1);
    EXPECT_EQ(record.Streak, 1);
    EXPECT_EQ(record.FastestWin, 120) << "only the deal's first win is counted";
    EXPECT_EQ(record.BestScore, 500);
}

TEST(Statistics, AWinWithoutAStepCountsTheDealAsPlayed)
{
    Statistics statistics;
    statistics.DealStarted("PYRAMID", "");
    EXPECT_TRUE(statistics.Won(40, std::nullopt));
    // The win already counted the deal, so a step after it counts nothing.
    EXPECT_FALSE(statistics.StepMade());
    const GameRecord &record = RecordOf(statistics, "PYRAMID");
    EXPECT_EQ(record.Played, 1);
    EXPECT_EQ(record.Won, 1);
    EXPECT_EQ(record.BestScore, std::nullopt) << "a win without a score brings none";
    // One win of one deal played: 100 percent.
    EXPECT_EQ(record.WinRate(), 100);
}

TEST(Statistics, NothingCountsBeforeADealOrForAKeyOfNoGame)
{
    Statistics statistics;
    const Statistics untouched;
    EXPECT_FALSE(statistics.StepMade());
    EXPECT_FALSE(statistics.Won(10, 10));
    // A key of no game starts no deal, so no step is awaited and nothing can count.
    statistics.DealStarted("NOGAME", "C");
    EXPECT_FALSE(statistics.WaitsForFirstStep());
    EXPECT_FALSE(statistics.StepMade());
    EXPECT_FALSE(statistics.Won(10, 10));
    statistics.DealStarted("NOGAME", "C");
    // Compared whole, the statistics equal fresh ones: nothing was touched.
    EXPECT_EQ(statistics, untouched);
}

// One deal each letter: W played and won, L played and given up for the next deal, "-" started and
// left without a step (neither played nor a break of the streak).
struct StreakCase {
    const char *Deals;
    int32_t Played, Won, Streak, Longest;
};

class StreakTest : public ::testing::TestWithParam<StreakCase> {};

TEST_P(StreakTest, FollowsTheDealsOfOneKind)
{
    const StreakCase &c = GetParam();
    Statistics statistics;
    for (const char *deal = c.Deals; *deal != '\0'; ++deal) {
        statistics.DealStarted("SPIDER", "B");
        if (*deal == 'W' || *deal == 'L')
            statistics.StepMade();
        if (*deal == 'W')
            statistics.Won(60, std::nullopt);
    }
    // Starting one more deal ends the last, so an L at the end breaks the streak: "WL" gives
    // Streak 0 and LongestStreak 1.
    statistics.DealStarted("SPIDER", "B"); // the last deal ends too
    const GameRecord &record = RecordOf(statistics, "SPIDER", "B");
    EXPECT_EQ(record.Played, c.Played);
    EXPECT_EQ(record.Won, c.Won);
    EXPECT_EQ(record.Streak, c.Streak);
    EXPECT_EQ(record.LongestStreak, c.Longest);
}

// In "LWWWLWW" the first L is played and lost, three wins make a streak of 3 that the second L
// breaks, and two more end at Streak 2, LongestStreak 3; a "-" neither counts nor breaks, so
// "WW-W" keeps a streak of 3.
INSTANTIATE_TEST_SUITE_P(Deals, StreakTest,
                         ::testing::Values(StreakCase{"", 0, 0, 0, 0}, StreakCase{"WWW", 3, 3, 3, 3},
                                           StreakCase{"WWLW", 4, 3, 1, 2}, StreakCase{"WW-W", 3, 3, 3, 3},
                                           StreakCase{"LWWWLWW", 7, 5, 2, 3}, StreakCase{"WL", 2, 1, 0, 1},
                                           StreakCase{"--L--", 1, 0, 0, 0}));

TEST(Statistics, AGivenUpDealBreaksTheStreakOfItsOwnKindOnly)
{
    Statistics statistics;
    for (const char *game : {"GOLF", "HANOI"}) {
        statistics.DealStarted(game, "C");
        statistics.StepMade();
        statistics.Won(30, std::nullopt);
    }
    statistics.DealStarted("GOLF", "C");
    statistics.StepMade();
    // Starting Hanoi ends the Golf deal unwon; only Golf's streak is broken.
    statistics.DealStarted("HANOI", "C"); // Golf given up for Hanoi
    EXPECT_EQ(RecordOf(statistics, "GOLF").Streak, 0);
    EXPECT_EQ(RecordOf(statistics, "GOLF").LongestStreak, 1);
    EXPECT_EQ(RecordOf(statistics, "HANOI").Streak, 1);
}

TEST(Statistics, KeepsTheFastestWinAndTheBestScore)
{
    Statistics statistics;
    // Fastest: -7 seconds counts as 0, beating 95 and 96; best score: 2500 over 1200, 800, 7 and
    // -40; a win with no score leaves the best as it is.
    const std::pair<int64_t, std::optional<int32_t>> wins[] = {{300, 1200}, {95, 800}, {400, std::nullopt},
                                                               {96, 2500},  {-7, -40}, {int64_t(1) << 40, 7}};
    for (const auto &[seconds, score] : wins) {
        // Each deal is won without a step, which still counts it as played and won.
        statistics.DealStarted("CANFIELD", "");
        statistics.Won(seconds, score);
    }
    const GameRecord &record = RecordOf(statistics, "CANFIELD");
    EXPECT_EQ(record.Won, 6);
    EXPECT_EQ(record.FastestWin, 0) << "a counter below 0 counts as 0 seconds";
    EXPECT_EQ(record.BestScore, 2500);

    Statistics slow;
    slow.DealStarted("CANFIELD", "");
    // 2^40 seconds and a score of two billion are both held at their limits.
    slow.Won(int64_t(1) << 40, int32_t(2'000'000'000));
    EXPECT_EQ(slow.Record(Kind(slow, "CANFIELD")).FastestWin, kMaxWinSeconds) << "held at the limit";
    EXPECT_EQ(slow.Record(Kind(slow, "CANFIELD")).BestScore, kMaxScore);
}

TEST(Statistics, WinRateIsRoundedAndNoneBeforeTheFirstDeal)
{
    GameRecord record;
    // No rate while nothing has been played.
    EXPECT_EQ(record.WinRate(), std::nullopt);
    record.Played = 3;
    EXPECT_EQ(record.WinRate(), 0);
    record.Won = 2;
    // 2 of 3 is 66.7 percent, rounded to 67; 1 of 3 is 33.3, rounded to 33.
    EXPECT_EQ(record.WinRate(), 67);
    record.Won = 1;
    EXPECT_EQ(record.WinRate(), 33);
}

TEST(Statistics, ResetForgetsOneGameWithAllItsLevelsOrAll)
{
    Statistics statistics;
    for (const char *level : {"A", "C"}) {
        statistics.DealStarted("KLONDIKE", level);
        // Won without a step, so each of the two levels is played and won once.
        statistics.Won(50, 10);
    }
    statistics.DealStarted("AGNES", "");
    statistics.Won(70, std::nullopt);
    statistics.SetVegas(-104);
    statistics.DealStarted("KLONDIKE", "B");
    // A Klondike deal at level B is being played, already counted, when the reset comes.
    statistics.StepMade();

    // A reset by game key clears every level of that game and nothing else.
    statistics.Reset("KLONDIKE");
    for (const char *level : {"A", "B", "C"})
        EXPECT_EQ(RecordOf(statistics, "KLONDIKE", level), GameRecord()) << level;
    EXPECT_EQ(RecordOf(statistics, "AGNES").Won, 1);
    EXPECT_EQ(statistics.Vegas(), -104) << "the Vegas total is no statistic of the list";
    // The deal being played counts again from its next step.
    EXPECT_TRUE(statistics.StepMade());
    EXPECT_EQ(RecordOf(statistics, "KLONDIKE", "B").Played, 1);
    EXPECT_TRUE(statistics.Won(12, std::nullopt));

    // A deal won before the reset is not counted again when it is won once more.
    statistics.ResetAll();
    EXPECT_EQ(RecordOf(statistics, "AGNES"), GameRecord());
    EXPECT_FALSE(statistics.StepMade());
    EXPECT_FALSE(statistics.Won(12, std::nullopt));
    EXPECT_EQ(RecordOf(statistics, "KLONDIKE", "B"), GameRecord());
}

TEST(Statistics, CountsStayWithinTheirLimits)
{
    Statistics statistics;
    const int kind = Kind(statistics, "MEMORY");
    // Record gives a reference that can be written, used here to set every count to its limit.
    statistics.Record(kind).Played = kMaxDeals;
    statistics.Record(kind).Won = kMaxDeals;
    statistics.Record(kind).Streak = kMaxDeals;
    statistics.Record(kind).LongestStreak = kMaxDeals;
    statistics.DealStarted("MEMORY", "");
    // The win would add one to each count; each is held at kMaxDeals.
    statistics.Won(10, std::nullopt);
    const GameRecord &record = statistics.Record(kind);
    EXPECT_EQ(record.Played, kMaxDeals);
    EXPECT_EQ(record.Won, kMaxDeals);
    EXPECT_EQ(record.Streak, kMaxDeals);
    EXPECT_EQ(record.LongestStreak, kMaxDeals);

    // The Vegas total is held to ±kMaxVegas on both sides.
    statistics.SetVegas(kMaxVegas + 1);
    EXPECT_EQ(statistics.Vegas(), kMaxVegas);
    statistics.SetVegas(-2'000'000'000);
    EXPECT_EQ(statistics.Vegas(), -kMaxVegas);
}

} // namespace
