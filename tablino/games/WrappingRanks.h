// Ranks that go round: the games whose foundations start at a dealt base rank build past the king on to
// the ace, and their columns let a king lie on an ace.
#pragma once

#include "Cardtable.h"
#include "Predicates.h"

#include <cstdint>

namespace tablino {

// The rank after `rank` going up, the ace after the king.
inline int32_t RankAbove(int32_t rank) { return rank == 13 ? 1 : rank + 1; }
// The rank before `rank` going down, the king after the ace.
inline int32_t RankBelow(int32_t rank) { return rank == 1 ? 13 : rank - 1; }

// `card` may lie on `below` on a foundation that goes round: the same suit, one rank higher or an ace
// on a king.
inline bool SameSuitNextUp(const TPlayingCard &card, const TPlayingCard &below)
{
    return card.Suit == below.Suit && card.Rank == RankAbove(below.Rank);
}

// `card` may lie on `below` in a column that goes round: the other colour, one rank lower or a king on
// an ace.
inline bool OtherColourNextDown(const TPlayingCard &card, const TPlayingCard &below)
{
    return card.Color != below.Color && card.Rank == RankBelow(below.Rank);
}

// Cards first..last of a row step down in alternating colours, going round from the ace to the king.
inline bool IsWrappingRun(const TRow &row, int32_t first, int32_t last)
{
    for (int32_t k = first; k < last; ++k)
        if (!OtherColourNextDown(row.Cards[k + 1], row.Cards[k]))
            return false;
    return true;
}

// The rank every foundation of rows first..last starts at: the first card of the first foundation, where
// the deal laid the base card. A foundation starts only with a card of the base rank, so while the first
// foundation lies empty (a saved game put back) the first card of any other one tells the same; with all
// of them empty the first foundation's record still holds the card that lay there last, the base card
// or another of its rank.
inline int32_t BaseRank(const TCardtable &table, int32_t firstFoundation, int32_t lastFoundation)
{
    for (int32_t r = firstFoundation; r <= lastFoundation; ++r)
        if (HoldsCards(table.Rows[r]))
            return table.Rows[r].Cards[1].Rank;
    return table.Rows[firstFoundation].Cards[1].Rank;
}

} // namespace tablino
