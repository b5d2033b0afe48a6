/*
 * Supplies the one shared random source and the deal shuffles that fill the table's Order.
 * ShuffleOrder seeds the source, draws a permutation into a, copies it into b for the mixed modes,
 * mixes b with a clock-seeded generator, and writes a (mode 0) or b to Order.
 */
#include "Random.h"

#include "Numbers.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

namespace tablino {

namespace {

constexpr int32_t kDeckSize = 52;
constexpr int32_t kMaxTotal = 104;
// Fills the unused slots of a; it is above 104, so the search in DrawPermutation never matches a
// drawn number against an unset slot.
constexpr int32_t kUnset = 255;

// Draws until a[1..m] is a permutation of 1..m: a number drawn before is simply drawn again.
void DrawPermutation(RandomSource &random, std::array<int32_t, kMaxTotal + 1> &a, int32_t m)
{
    int32_t i = 1;
    while (i <= m) {
        // Between(1, m + 1) gives 1..m, since Next answers 0..n-1.
        const int32_t r = random.Between(1, m + 1);
        if (std::find(a.begin() + 1, a.begin() + 1 + m, r) == a.begin() + 1 + m) {
            a[i] = r;
            ++i;
        }
    }
}

} // namespace

uint32_t HighResolutionTicks()
{
    // The tick count is cut to its low 32 bits; only variation between calls matters for seeding.
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

uint32_t RandomSource::Next(uint32_t n)
{
    State = State * 134775813u + 1u;
    // The high word of State × n scales the state onto 0..n-1; for n = 52, states from 0 up to
    // 2^32 - 1 map evenly onto 0..51.
    return static_cast<uint32_t>((static_cast<uint64_t>(State) * n) >> 32);
}

int32_t RandomSource::Between(int32_t from, int32_t to)
{
    if (to >= from)
        return from + static_cast<int32_t>(Next(static_cast<uint32_t>(to - from)));
    // Reversed bounds draw from the same span, counted from the smaller end.
    return to + static_cast<int32_t>(Next(static_cast<uint32_t>(from - to)));
}

RandomSource &Random()
{
    // Created on the first call and shared by every later caller.
    static RandomSource source;
    return source;
}

void ResetRandom() { Random() = RandomSource{}; }

void ShuffleOrder(TCardtable &table, int32_t total, int32_t mode, bool useSeed, int32_t seed, int32_t copies)
{
    total = std::clamp(total, 0, kMaxTotal);
    copies = std::max(copies, 1);
    std::array<int32_t, kMaxTotal + 1> a{};
    std::array<int32_t, kMaxTotal + 1> b{};
    a.fill(kUnset);

    RandomSource &random = Random();
    if (useSeed)
        random.State = static_cast<uint32_t>(seed);
    else
        random.SeedFromClock();

    // The numbers each copy holds: the first m card numbers drawn, or with mode 3 the numbers 1..m.
    const bool numbers = mode == kNumbersMixed;
    // For Spider level A, total 104 and copies 8 give m = 13, so a holds a permutation of 1..13
    // and b holds it eight times.
    const int32_t m = std::clamp(Nearest(static_cast<double>(total) / copies), 0, numbers ? kMaxTotal : kDeckSize);
    DrawPermutation(random, a, numbers ? m : kDeckSize);

    if (mode == kPairsMixed || mode == kSecondHalfMixed || mode == kNumbersMixed) {
        for (int32_t c = 0; c < copies; ++c)
            for (int32_t j = 1; j <= m && c * m + j <= kMaxTotal; ++j)
                b[c * m + j] = a[j];
    }
    if (mode == kSecondHalfMixed) {
        random.SeedFromClock();
        // For total 104, h = 52, and only b[53..104] are swapped among themselves.
        const int32_t h = Nearest(total / 2.0);
        for (int32_t i = 1; i <= total / 2.0 && h + i <= kMaxTotal; ++i) {
            const int32_t r = random.Between(1, h + 1);
            std::swap(b[h + i], b[h + r]);
        }
    }
    if (mode == kPairsMixed || mode == kNumbersMixed) {
        random.SeedFromClock();
        for (int32_t i = 1; i <= total; ++i) {
            const int32_t r = random.Between(1, total + 1);
            std::swap(b[i], b[r]);
        }
    }

    // A plain permutation holds the 52 card numbers and nothing past them.
    const bool plain = mode != kPairsMixed && mode != kSecondHalfMixed && mode != kNumbersMixed;
    // Mode 0 draws only 52 numbers, so a larger total still writes no more than 52 entries.
    const int32_t written = plain ? std::min(total, kDeckSize) : total;
    for (int32_t j = 1; j <= written; ++j)
        table.Order[j - 1] = plain ? a[j] : b[j];
}

} // namespace tablino
