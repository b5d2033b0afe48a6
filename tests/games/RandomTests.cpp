// The random generator and the shuffle: the generator's exact sequence, the golden seeded deals, and
// what each shuffle mode gives.
#include "GamesSupport.h"
#include "Random.h"

#include <algorithm>
#include <map>

using namespace tablino;
using namespace gamestest;

namespace {

std::vector<int32_t> OrderOf(const TCardtable &table, int32_t total)
{
    // Order is read from its start: a deal of total cards uses its first total entries.
    return std::vector<int32_t>(table.Order.begin(), table.Order.begin() + total);
}

std::vector<int32_t> Shuffled(int32_t total, int32_t mode, bool useSeed, int32_t seed, int32_t copies)
{
    // A fresh table per call, so only the shared random source carries over between shuffles.
    TCardtable table;
    ShuffleOrder(table, total, mode, useSeed, seed, copies);
    return OrderOf(table, total);
}

std::map<int32_t, int32_t> Tally(const std::vector<int32_t> &numbers)
{
    // Counts how often each number appears, keyed in ascending order.
    std::map<int32_t, int32_t> tally;
    for (int32_t n : numbers)
        ++tally[n];
    return tally;
}

TEST(Random, FollowsTheLinearCongruentialSequenceInUnsigned32Bits)
{
    RandomSource random;
    // From state 1 each Next(1000) sets the state to state × 134775813 + 1 mod 2^32, first
    // 134775814, and each expected draw equals the new state × 1000 / 2^32 rounded down, here 31.
    random.State = 1;
    const std::pair<uint32_t, uint32_t> expected[] = {
        {134775814u, 31}, {3698175007u, 861}, {870078620u, 202}, {1172187917u, 272}, {2884733762u, 671}};
    for (const auto &[state, draw] : expected) {
        EXPECT_EQ(random.Next(1000), draw);
        EXPECT_EQ(random.State, state);
    }
    // The largest state shows the product wraps in 32 bits; a range of zero draws 0 yet still
    // advances the state.
    random.State = 0xFFFFFFFFu;
    EXPECT_EQ(random.Next(0), 0u);
    EXPECT_EQ(random.State, 0xFFFFFFFFu * 134775813u + 1u) << "the state advances even for an empty range";
}

TEST(Random, RandomBetweenDrawsFromTheLowerBoundUpwardInEitherOrder)
{
    RandomSource random;
    random.State = 1;
    // A range of 1000 from state 1 gives the lower bound plus the same first draw, 31.
    EXPECT_EQ(random.Between(10, 1010), 10 + 31);
    random.State = 1;
    EXPECT_EQ(random.Between(1010, 10), 10 + 31) << "reversed bounds draw from the lower one";
    random.State = 7;
    EXPECT_EQ(random.Between(4, 4), 4);
    // The upper bound is never drawn: 1 to 53 yields 1 to 52.
    for (int i = 0; i < 1000; ++i) {
        const int32_t r = random.Between(1, 53);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 52);
    }
}

TEST(Random, SeedFromClockTakesTheClocksLowBits)
{
    // FixedClock replaces the shared source's clock for its scope, so seeding copies the fixed
    // reading into State.
    FixedClock clock(0xDEADBEEFu);
    Random().SeedFromClock();
    EXPECT_EQ(Random().State, 0xDEADBEEFu);
    RandomSource real;
    EXPECT_EQ(real.Clock, &HighResolutionTicks) << "a new source reads the high-resolution clock";
    // The comma expression seeds, then reads the state; the loop polls up to a million times for
    // the real clock to tick.
    const uint32_t first = (real.SeedFromClock(), real.State);
    uint32_t later = first;
    for (int i = 0; i < 1000000 && later == first; ++i)
        later = (real.SeedFromClock(), real.State);
    EXPECT_NE(later, first) << "the real clock advances";
}

// Every deal draws from the one source, so what a test sets there decides the deal, and a reset
// puts the program's own clock back.
TEST(Random, TheDealsDrawFromTheOneSourceAndAResetRestoresIt)
{
    {
        FixedClock clock(17);
        Random().State = 5;
        EXPECT_EQ(Shuffled(52, kPermutation, false, 0, 1), Shuffled(52, kPermutation, true, 17, 1))
            << "the clock's reading seeds the deal";
        EXPECT_NE(Random().State, 5u) << "the deal drew from the program's source";
    }
    // Both a swapped clock and a changed state must be undone by ResetRandom.
    Random().Clock = [] { return 99u; };
    Random().State = 1234;
    ResetRandom();
    EXPECT_EQ(Random().State, 0u);
    EXPECT_EQ(Random().Clock, &HighResolutionTicks);
}

// A numbered deal is a promise to the player: the same seed deals the same cards everywhere.
TEST(Shuffle, SeededPermutationsAreTheGoldenDeals)
{
    const struct {
        int32_t seed;
        std::vector<int32_t> order;
    } golden[] = {
        {1, {2,  45, 11, 15, 35, 17, 9,  20, 23, 5,  25, 4,  44, 16, 48, 41, 18, 37, 38, 13, 43, 26, 8,  46, 51, 47,
             27, 31, 1,  34, 29, 36, 50, 52, 30, 39, 33, 10, 14, 32, 6,  42, 12, 40, 22, 21, 3,  49, 19, 7,  28, 24}},
        {2, {4,  36, 29, 18, 51, 1,  31, 25, 39, 46, 35, 32, 15, 28, 43, 10, 52, 47, 26, 2,  22, 37, 14, 40, 12, 8,
             45, 9,  23, 34, 27, 17, 19, 6,  48, 24, 21, 30, 38, 5,  49, 20, 3,  50, 44, 13, 16, 41, 42, 33, 7,  11}},
        {17, {28, 8,  35, 21, 3,  34, 39, 15, 31, 40, 32, 9,  30, 2,  47, 10, 37, 38, 45, 52, 5,  44, 25, 29, 13, 12,
              6,  4,  19, 36, 1,  11, 42, 46, 18, 20, 23, 33, 51, 43, 16, 24, 41, 50, 17, 7,  14, 22, 26, 27, 49, 48}},
    };
    // The same order under clocks 99 and 12345 shows a seeded permutation ignores the clock.
    FixedClock clock(99); // a seeded permutation must not read the clock at all
    for (const auto &[seed, order] : golden) {
        EXPECT_EQ(Shuffled(52, kPermutation, true, seed, 1), order) << "seed " << seed;
        FixedClock::Set(12345);
        EXPECT_EQ(Shuffled(52, kPermutation, true, seed, 1), order) << "seed " << seed << " again";
    }
}

TEST(Shuffle, AnUnseededPermutationStartsFromTheClock)
{
    FixedClock clock(17);
    // Seed 1 is passed without UseSeed, so clock 17 decides, and the order begins as the golden
    // deal for seed 17.
    const std::vector<int32_t> order = Shuffled(52, kPermutation, false, 1, 1);
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 10),
              (std::vector<int32_t>{28, 8, 35, 21, 3, 34, 39, 15, 31, 40}))
        << "the seed argument is ignored without UseSeed";
}

TEST(Shuffle, EachModeGivesItsNumbersTheRightNumberOfTimes)
{
    // distinct × times equals total in every case, e.g. Spider easy 13 × 8 = 104 and Memory 16 × 2
    // = 32; largest bounds the numbers drawn.
    struct Case {
        const char *deal;
        int32_t total, mode, copies, distinct, times, largest;
    } cases[] = {
        {"Klondike", 52, kPermutation, 1, 52, 1, 52},
        {"Memory", 32, kPairsMixed, 2, 16, 2, 52},
        {"Find it", 56, kSecondHalfMixed, 2, 28, 2, 52},
        {"Spider easy", 104, kNumbersMixed, 8, 13, 8, 13},
        {"Spider medium", 104, kNumbersMixed, 4, 26, 4, 26},
        {"Spider hard", 104, kNumbersMixed, 2, 52, 2, 52},
        {"Hanoi", 9, kNumbersMixed, 1, 9, 1, 9},
    };
    // A fixed clock makes the modes that follow it give the same result on every run.
    FixedClock clock(5);
    for (const Case &c : cases) {
        const auto tally = Tally(Shuffled(c.total, c.mode, true, 3, c.copies));
        EXPECT_EQ(static_cast<int32_t>(tally.size()), c.distinct) << c.deal;
        for (const auto &[number, times] : tally) {
            EXPECT_EQ(times, c.times) << c.deal << ": number " << number;
            EXPECT_GE(number, 1) << c.deal;
            EXPECT_LE(number, c.largest) << c.deal;
        }
        // m distinct numbers all within 1..m must be exactly 1..m; the top key confirms the
        // largest is there.
        if (c.largest == c.distinct) {
            EXPECT_EQ(tally.rbegin()->first, c.largest) << c.deal << ": the numbers 1..m themselves";
        }
    }
}

TEST(Shuffle, TheMixingModesFollowTheClockNotTheSeed)
{
    for (int32_t mode : {kPairsMixed, kSecondHalfMixed, kNumbersMixed}) {
        // 56 for second-half mixing, 32 for pairs and 104 for the numbers mode, the totals these
        // modes are used with above.
        const int32_t total = mode == kSecondHalfMixed ? 56 : mode == kPairsMixed ? 32 : 104;
        const int32_t copies = 2;
        FixedClock clock(1000);
        const auto first = Shuffled(total, mode, true, 42, copies);
        EXPECT_EQ(Shuffled(total, mode, true, 42, copies), first) << "mode " << mode << ": same clock, same order";
        FixedClock::Set(2000);
        // Only the clock changed, from 1000 to 2000, with the seed still 42, so a new order shows
        // the mixing reads the clock.
        EXPECT_NE(Shuffled(total, mode, true, 42, copies), first) << "mode " << mode << ": the seed alone does not fix it";
    }
}

TEST(Shuffle, FindItKeepsTheDrawOrderInTheFirstHalfAndMixesOnlyTheSecond)
{
    FixedClock clock(77);
    const std::vector<int32_t> drawn = Shuffled(52, kPermutation, true, 9, 1);
    // Both shuffles take seed 9: the first 28 of the 56 must follow the 52-card permutation's
    // draw, the last 28 be those numbers in another order.
    const std::vector<int32_t> order = Shuffled(56, kSecondHalfMixed, true, 9, 2);
    const std::vector<int32_t> first(order.begin(), order.begin() + 28), second(order.begin() + 28, order.end());
    EXPECT_EQ(first, std::vector<int32_t>(drawn.begin(), drawn.begin() + 28));
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), first.begin()));
}

} // namespace
