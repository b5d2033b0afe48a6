// What every game supplies: its deal, its select and drop rules, its win test, the constants the
// layout fits it with and the placement of its rows. The rule entry points (Rules.h) and the layout
// (Layout.h) look the game up by its key in the game table (GameTable.h) and call it.
//
// A game keeps no state of its own: everything lives in the table, so one instance serves every deal.
#pragma once

#include "Cardtable.h"
#include "Layout.h"
#include "TableWindow.h"

#include <cstdint>

namespace tablino {

class Game {
public:
    virtual ~Game() = default;

    // The deal: sets GamePlayed, FanPercent and GapPercent, clears the table and creates and fills its
    // rows at positions computed from the current card size and origin. `seed` is the numbered deal
    // (0 = none) for the game that takes one; the others ignore it.
    virtual void Deal(TCardtable &table, int32_t seed, TableWindow &window) const = 0;

    // The game's select rule on row `row` (SelStart set by the hit test); starts from kPicked.
    virtual int32_t Select(TCardtable &table, int32_t row, TableWindow &window) const = 0;
    // The game's drop rule of SourceRow's cards SelStart..Count (at least one) onto row `row`.
    virtual bool Drop(TCardtable &table, int32_t row, TableWindow &window) const = 0;
    virtual bool IsWon(const TCardtable &table) const = 0;
    // The passes of "Auto finish"; by default columns and cells to the foundations (MoveToFoundations).
    virtual void AutoFinish(TCardtable &table, TableWindow &window) const;

    // Layout constants: the game's size in percent of one card width and height, for the current fan
    // and gap percentages f and g.
    virtual int32_t WidthUnits(int32_t f, int32_t g) const = 0;
    virtual int32_t HeightUnits(int32_t f, int32_t g) const = 0;
    // The origin centres Columns() × P + ExtraWidth() across and UsedHeight() down.
    virtual int32_t Columns() const = 0;
    virtual int64_t ExtraWidth(const Geometry &) const { return 0; }
    virtual int64_t UsedHeight(const Geometry &geometry) const = 0;
    // Sets X, Y, DX and DY of the rows that exist (never Kind, counts or cards) with the same formulas
    // as the deal.
    virtual void PlaceRows(TCardtable &table, const Geometry &geometry) const = 0;
};

} // namespace tablino
