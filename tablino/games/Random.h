// The process-wide random generator and the shuffle of the deals. The generator is reproduced bit for
// bit, so a seeded deal is the same on every installation.
#pragma once

#include "Cardtable.h"

#include <cstdint>

namespace tablino {

// The generator's 32-bit state.
extern uint32_t RandomState;

// Advances the state (state × 134775813 + 1, modulo 2^32) and answers the high 32 bits of the 64-bit
// product state × n: an integer in 0..n-1 (0 for n = 0).
uint32_t NextRandom(uint32_t n);

// from + NextRandom(to - from) when to >= from, else to + NextRandom(from - to).
int32_t RandomBetween(int32_t from, int32_t to);

// Seeds the state with the low 32 bits of a high-resolution clock.
void SeedFromClock();

// The clock SeedFromClock reads; tests replace it to make the clock-seeded steps repeatable.
using RandomClock = uint32_t (*)();
uint32_t HighResolutionTicks();
// Installs `clock` (null: the high-resolution clock) and answers the one it replaces.
RandomClock SetRandomClock(RandomClock clock);

// Shuffle modes.
enum ShuffleMode : int32_t {
    kPermutation = 0,   // a permutation of the 52 card numbers; repeatable from a seed
    kPairsMixed = 1,    // Total / Copies distinct card numbers, Copies times, mixed
    kSecondHalfMixed = 2, // as 1, but only the second half mixed; the first keeps the draw order
    kNumbersMixed = 3,  // the numbers 1..Total / Copies, Copies times, mixed
};

// Writes Order[0..total-1] (total at most 104). Seeds the generator with `seed` when `useSeed`, else
// from the clock; modes 1 to 3 mix with a generator seeded from the clock again, so only mode 0
// follows the seed alone.
void ShuffleOrder(TCardtable &table, int32_t total, int32_t mode, bool useSeed, int32_t seed, int32_t copies);

} // namespace tablino
