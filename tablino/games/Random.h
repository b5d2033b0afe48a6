// The random generator and the shuffle of the deals. The generator is reproduced bit for bit, so a
// seeded deal is the same on every installation.
#pragma once

#include "Cardtable.h"

#include <cstdint>

namespace tablino {

// A clock to seed the generator from: the low 32 bits of its ticks.
using RandomClock = uint32_t (*)();
uint32_t HighResolutionTicks();

// All the random state there is: the generator's 32-bit state and the clock it is seeded from when a
// deal has no seed.
struct RandomSource {
    uint32_t State = 0;
    RandomClock Clock = HighResolutionTicks; // never null

    // Advances the state (state × 134775813 + 1, modulo 2^32) and answers the high 32 bits of the
    // 64-bit product state × n: an integer in 0..n-1 (0 for n = 0).
    uint32_t Next(uint32_t n);
    // from + Next(to - from) when to >= from, else to + Next(from - to).
    int32_t Between(int32_t from, int32_t to);
    // Seeds the state with the clock's reading.
    void SeedFromClock() { State = Clock(); }
};

// The one source the deals and the games draw from. Tests set its State to repeat a sequence and its
// Clock to repeat a deal seeded from the clock, and put it back with ResetRandom() (state 0, the
// high-resolution clock) or by assigning a copy taken before.
RandomSource &Random();
void ResetRandom();

// Shuffle modes.
enum ShuffleMode : int32_t {
    kPermutation = 0,   // a permutation of the 52 card numbers; repeatable from a seed
    kPairsMixed = 1,    // Total / Copies distinct card numbers, Copies times, mixed
    kSecondHalfMixed = 2, // as 1, but only the second half mixed; the first keeps the draw order
    kNumbersMixed = 3,  // the numbers 1..Total / Copies, Copies times, mixed
};

// Writes Order[0..total-1] (total at most 104) with Random(). Seeds it with `seed` when `useSeed`,
// else from its clock; modes 1 to 3 mix with the generator seeded from the clock again, so only mode 0
// follows the seed alone.
void ShuffleOrder(TCardtable &table, int32_t total, int32_t mode, bool useSeed, int32_t seed, int32_t copies);

} // namespace tablino
