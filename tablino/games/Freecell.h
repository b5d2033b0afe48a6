// Freecell: the whole deck face up in eight columns, four free cells and four foundations above them.
// The one game with numbered deals: a positive seed always deals the same game. Runs of any length
// move at once, whatever the number of empty cells, and a free cell takes a whole run.
#pragma once

#include "Game.h"

#include <cstdint>
#include <memory>

namespace tablino {

// Rows of the Freecell table.
constexpr int32_t kFreecellFirstCell = 1;       // 1..4 free cells
constexpr int32_t kFreecellFirstFoundation = 5; // 5..8 foundations, kinds 4..7
constexpr int32_t kFreecellFirstColumn = 9;     // 9..16 columns
constexpr int32_t kFreecellColumns = 8;
constexpr int32_t kFreecellRows = 16;

// The deal: `seed` > 0 deals the numbered game of that seed, 0 or less a game seeded from the clock.
// Row positions follow the current card size and origin.
void DealFreecell(TCardtable &table, int32_t seed);

// Every column and cell of more than one card steps down one rank at a time in alternating colours
// from its first card to its top card: nothing is left but to carry the cards home. The drop rule
// answers this after every drop ("Auto finish" becomes available).
bool FreecellCanFinish(const TCardtable &table);

class Freecell : public Game {
public:
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    int32_t Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool IsWon(const TCardtable &table) const override;

    int32_t WidthUnits(int32_t, int32_t g) const override { return 7 * g + 810; }
    int32_t HeightUnits(int32_t f, int32_t g) const override { return 18 * f + g + 200; }
    int32_t Columns() const override { return kFreecellColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
    void PlaceRows(TCardtable &table, const Geometry &geometry) const override;
};

std::unique_ptr<Game> MakeFreecell();

} // namespace tablino
