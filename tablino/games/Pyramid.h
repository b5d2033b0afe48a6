// Pyramid: 28 cards face up in a pyramid of seven lines, each line overlapping the one above by half a
// card. Two uncovered cards whose ranks add up to 13 leave together, a king leaves alone on a click. A
// stock of 24 cards feeds a waste one card at a time and may be refilled three times; the cards that
// leave are fanned on a discard pile at the top right. Won when the pyramid is cleared.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Pyramid table.
namespace pyramid {
constexpr int32_t kLines = 7;
constexpr int32_t kPositions = 28; // 1..28 line by line from the apex, kind 8, one card each
constexpr int32_t kStock = 29, kWaste = 30;
constexpr int32_t kDiscard = 31; // kind 0: the pairs and kings that left, fanned
constexpr int32_t kRows = 31;
// How often an emptied stock is refilled from the waste; after the last refill it deals no more.
constexpr int32_t kRefills = 3;
} // namespace pyramid

// The deal lays positions 1..28 face up, each of lines 1 to 6 covered by the two positions below it
// (Cover1, Cover2), and the other 24 cards face down on the stock; the refills start at 0.
class Pyramid final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    // The target's card area shows what it covered, and the discard pile lies over line 7's last card.
    void AfterDrop(TCardtable &table, int32_t source, int32_t target, TableWindow &window) const override;
    // Won when no pyramid position holds a card; the stock and the waste may still hold some.
    bool IsWon(const TCardtable &table) const override;
    // The cards on the discard pile have left play.
    bool HoldsCardsInPlay(const TRow &row, int32_t i) const override;
    int32_t Columns() const override { return pyramid::kLines; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
