// A card: a deck prototype or a card lying in a row.
#pragma once

#include <QImage>

#include <cstdint>

namespace tablino {

// Copied by value. A card is told by its Number, which the table gives every deck prototype and the
// cards copied from it keep; Rank, Suit and Color follow from it. `Image` belongs to the deck
// prototype the card was copied from, so cards lying in rows show a new cardset as soon as the deck's
// images are cut again.
struct TPlayingCard {
    const QImage *Image = nullptr;
    int32_t Number = 0; // 1..52 as the sheet orders the faces; 0 for a card of no deck
    int32_t Rank = 0;  // 1 (ace) to 13 (king)
    int32_t Suit = 0;  // 0 to 3
    int32_t Color = 0; // Suit mod 2
    bool FaceDown = false;
};

// Card numbers 1 to 52 follow the sheet: rank by sheet row, suit by sheet column with columns
// 2 and 3 exchanged, colour the suit mod 2.
inline int32_t RankOfCard(int32_t n) { return (n - 1) / 4 + 1; }
inline int32_t SheetColumnOfCard(int32_t n) { return (n - 1) % 4; }
inline int32_t SuitOfColumn(int32_t column) { return column == 2 ? 3 : column == 3 ? 2 : column; }
inline int32_t SuitOfCard(int32_t n) { return SuitOfColumn(SheetColumnOfCard(n)); }
inline int32_t ColorOfSuit(int32_t suit) { return suit % 2; }
inline int32_t CardNumber(int32_t rank, int32_t suit) { return 4 * (rank - 1) + SuitOfColumn(suit) + 1; }

} // namespace tablino
