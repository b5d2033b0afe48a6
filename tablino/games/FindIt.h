// Find it: 28 different cards face up in four lines of seven, and beside them a pile of the same 28
// cards in another order, face up. A click on the grid card that equals the pile's top card takes
// both away and shows the next pile card; any other click is refused. Won when the grid is empty.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Find it table: grid place 7 × (line - 1) + column, lines 1..4, columns 1..7, then the pile.
namespace findit {
constexpr int32_t kLines = 4;
constexpr int32_t kGridColumns = 7;
constexpr int32_t kPlaces = kLines * kGridColumns;
constexpr int32_t kPile = kPlaces + 1;
} // namespace findit

// Every row acts on a click (kind 1) and nothing is ever lifted: the whole game is the select rule.
class FindIt final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool IsWon(const TCardtable &table) const override;
    // The grid's seven columns and the pile's.
    int32_t Columns() const override { return findit::kGridColumns + 1; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
