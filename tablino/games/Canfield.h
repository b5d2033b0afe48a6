// Canfield: a reserve of thirteen cards, four one-card columns and a base card on the first foundation.
// Every foundation starts at the base card's rank and builds up by suit past the king on to the ace;
// the columns build down in alternating colours, a king on an ace too, and move between each other only
// whole. A column that empties takes the reserve's top card at once. The stock deals one card at a time
// onto the waste and may be gone through without end.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Canfield table.
namespace canfield {
constexpr int32_t kStock = 1, kWaste = 2, kReserve = 3;
constexpr int32_t kFirstColumn = 4, kLastColumn = 7;
constexpr int32_t kFirstFoundationRow = 8, kLastFoundationRow = 11; // kinds 4..7; row 8 holds the base card
constexpr int32_t kGapPercent = 4; // the reserve's place below the waste is written in it
} // namespace canfield

// The deal: one face-up card on each column, the base card on row 8, twelve face-down cards and one
// face-up card on the reserve, the other 34 face down on the stock.
class Canfield final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    // The stock's line, the columns and the foundations, with three gaps before the columns and three
    // more before the foundations.
    int32_t Columns() const override { return 9; }
    int64_t ExtraWidth(const Geometry &geometry) const override;
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
