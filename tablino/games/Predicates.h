// Named tests the rules are written with, so that a game's rule reads as a short list of them.
#pragma once

#include "Cardtable.h"

#include <cstdint>
#include <initializer_list>

namespace tablino {

inline bool IsAce(const TPlayingCard &card) { return card.Rank == 1; }
inline bool IsKing(const TPlayingCard &card) { return card.Rank == 13; }

inline bool HoldsCards(const TRow &row) { return row.Count > 0; }
inline bool IsEmpty(const TRow &row) { return row.Count == 0; }
inline const TPlayingCard &TopCard(const TRow &row) { return row.Cards[row.Count]; }

inline bool IsColumn(const TRow &row) { return row.Kind == kTableauRow; }
inline bool IsStock(const TRow &row) { return row.Kind == kStockRow; }
inline bool IsWaste(const TRow &row) { return row.Kind == kWasteRow; }
inline bool IsCell(const TRow &row) { return row.Kind == kCellRow; }

// `card` may lie on `below` in a column: one rank lower, the other colour.
inline bool OneLowerOtherColour(const TPlayingCard &card, const TPlayingCard &below)
{
    return card.Rank == below.Rank - 1 && card.Color != below.Color;
}

// `card` may lie on `below` on a foundation: the same suit, one rank higher.
inline bool SameSuitOneHigher(const TPlayingCard &card, const TPlayingCard &below)
{
    return card.Suit == below.Suit && card.Rank == below.Rank + 1;
}

// A drop compares with the target's top card only when it lands on that card.
inline bool DropsOnTopCard(const TRow &target) { return target.Count > 0 && target.SelStart == target.Count; }

// `card` may go onto the foundation row `foundation`: onto the top card of its suit one lower, or an
// ace onto an empty one.
inline bool BuildsOnFoundation(const TPlayingCard &card, const TRow &foundation)
{
    if (!foundation.IsFoundation())
        return false;
    return IsEmpty(foundation) ? IsAce(card) : HoldsCards(foundation) && SameSuitOneHigher(card, TopCard(foundation));
}

// The same for a drop, which compares with the top card only when it lands on it.
inline bool DropFitsFoundation(const TPlayingCard &card, const TRow &target)
{
    return BuildsOnFoundation(card, target) && (IsEmpty(target) || DropsOnTopCard(target));
}

// Card s of a row begins its face-up run: it is the first card or the card below it lies face down.
inline bool StartsFaceUpRun(const TRow &row, int32_t s) { return s == 1 || (s > 1 && row.Cards[s - 1].FaceDown); }

// Cards first..last step down one rank at a time with alternating colours.
inline bool IsAlternatingRun(const TRow &row, int32_t first, int32_t last)
{
    for (int32_t k = first; k < last; ++k)
        if (!OneLowerOtherColour(row.Cards[k + 1], row.Cards[k]))
            return false;
    return true;
}

// A card is picked: the source row exists and its SelStart lies on one of its cards.
inline bool CardIsPicked(const TCardtable &table)
{
    if (table.SourceRow < 1 || table.SourceRow > table.RowCount)
        return false;
    const TRow &source = table.Rows[table.SourceRow];
    return source.SelStart >= 1 && source.SelStart <= source.Count;
}

// No row of one of `kinds` holds a card.
inline bool NoCardsInKinds(const TCardtable &table, std::initializer_list<int32_t> kinds)
{
    for (int32_t r = 1; r <= table.RowCount; ++r)
        for (int32_t kind : kinds)
            if (table.Rows[r].Kind == kind && HoldsCards(table.Rows[r]))
                return false;
    return true;
}

// Some card of a row of `kind` lies face down.
inline bool AnyFaceDownInKind(const TCardtable &table, int32_t kind)
{
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        if (row.Kind != kind)
            continue;
        for (int32_t i = 1; i <= row.Count; ++i)
            if (row.Cards[i].FaceDown)
                return true;
    }
    return false;
}

// `card` may lie on `below` in a one-suit run: the same suit, one rank lower.
inline bool OneLowerSameSuit(const TPlayingCard &card, const TPlayingCard &below)
{
    return card.Suit == below.Suit && card.Rank == below.Rank - 1;
}

// Cards first..last step down one rank at a time in one suit.
inline bool IsOneSuitRun(const TRow &row, int32_t first, int32_t last)
{
    for (int32_t k = first; k < last; ++k)
        if (!OneLowerSameSuit(row.Cards[k + 1], row.Cards[k]))
            return false;
    return true;
}

} // namespace tablino
