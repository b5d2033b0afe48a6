// Memory: sixteen cards, each twice, face down in four lines of eight. A click turns a card over, two
// per turn; the pair of a turn stays face up until the next face-down card is clicked, and only then
// is a matching pair taken off the table or a different one turned face down again. Won as soon as no
// card lies face down, while the last pair is still showing.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Memory table: place 8 × (line - 1) + column, lines 1..4, columns 1..8.
namespace memory {
constexpr int32_t kLines = 4;
constexpr int32_t kColumns = 8;
constexpr int32_t kPlaces = kLines * kColumns;
} // namespace memory

// Every place acts on a click (kind 1) and nothing is ever lifted: the whole game is the select rule,
// which keeps the open turn in the table's MemoryFirst and MemorySecond.
class Memory final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool IsWon(const TCardtable &table) const override;
    int32_t Columns() const override { return memory::kColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
