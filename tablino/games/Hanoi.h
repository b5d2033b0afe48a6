// Hanoi: the tower puzzle played with the ace to nine of one suit, dealt three to a column onto three
// columns in random order. One top card at a time moves onto a higher card or into an empty column;
// the game is won when one column holds all nine cards.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Hanoi table: three columns side by side.
namespace hanoi {
constexpr int32_t kColumns = 3;
constexpr int32_t kCards = 9;
} // namespace hanoi

class Hanoi final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    // The shuffled numbers 1 to 9 stand for the cards of those ranks in suit 2, three to a column.
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    // One column holds all nine cards, whatever their order.
    bool IsWon(const TCardtable &table) const override;
    int32_t Columns() const override { return hanoi::kColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
