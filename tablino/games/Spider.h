// Spider: 104 cards in ten columns and a stock that deals one card onto every column at a time.
// Complete suits from king to ace leave the table; the game is won when no card is left. The level
// decides how many suits the 104 cards have: one, two or four.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Spider table: the ten columns, then the stock.
namespace spider {
constexpr int32_t kColumns = 10;
constexpr int32_t kStock = 11;
} // namespace spider

// The deal on the table's Level: 54 cards onto the columns, all but each column's top card face down,
// the other 50 face down onto the stock.
class Spider final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    int32_t Columns() const override { return spider::kColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
