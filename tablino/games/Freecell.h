// Freecell: the whole deck face up in eight columns, four free cells and four foundations above them.
// The one game with numbered deals: a positive seed always deals the same game. Runs of any length
// move at once, whatever the number of empty cells, and a free cell takes a whole run.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Freecell table.
namespace freecell {
constexpr int32_t kFirstCell = 1;          // 1..4 free cells
constexpr int32_t kFirstFoundationRow = 5; // 5..8 foundations, kinds 4..7
constexpr int32_t kFirstColumn = 9;        // 9..16 columns
constexpr int32_t kColumns = 8;
} // namespace freecell

// The deal: `seed` > 0 deals the numbered game of that seed, 0 or less a game seeded from the clock.
class Freecell final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    int32_t Columns() const override { return freecell::kColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
