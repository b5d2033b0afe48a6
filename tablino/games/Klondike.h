// Klondike: seven columns, a stock dealt one or three cards at a time onto a waste, four foundations.
// The level decides how many cards a stock click deals and which runs may be lifted.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Klondike table.
namespace klondike {
constexpr int32_t kFirstColumn = 1, kLastColumn = 7;
constexpr int32_t kStock = 8, kWaste = 9;
constexpr int32_t kFirstFoundationRow = 10, kLastFoundationRow = 13;
} // namespace klondike

// The deal lays 1 to 7 cards in columns 1 to 7, only the last of each face up, the other 24 face down
// on the stock.
class Klondike final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    int32_t Columns() const override { return 7; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
