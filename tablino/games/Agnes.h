// Agnes: seven face-up columns of one to seven cards, a base card on the first foundation and seven
// reserve piles below the columns. Every foundation starts at the base card's rank and builds up by
// suit past the king on to the ace; the columns build down in alternating colours, a king on an ace
// too, and any such run moves at once. An empty column takes only a card one rank below the base. The
// stock has no waste: each click deals one card onto every reserve pile.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Agnes table.
namespace agnes {
constexpr int32_t kStock = 1;
constexpr int32_t kFirstFoundationRow = 2, kLastFoundationRow = 5; // kinds 4..7; row 2 holds the base card
constexpr int32_t kFirstColumn = 6, kLastColumn = 12;
constexpr int32_t kFirstReserve = 13, kLastReserve = 19;
constexpr int32_t kColumns = 7;
} // namespace agnes

// The deal: the base card on row 2, 1 to 7 face-up cards on the columns, one face-up card on each
// reserve pile, the other 16 face down on the stock.
class Agnes final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    int32_t Columns() const override { return agnes::kColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
