// What every game supplies, and the defaults it may keep. The game table (GameTable.cpp) holds what
// is said of a game rather than done: its key, menu item, levels and seed flags and layout constants.
// The rule entry points (Rules.h), the deal (GameStart.h) and the layout (Layout.h) look the game up
// by its key there and call it.
//
// A game is one unit, Name.h and Name.cpp, written as Klondike, Freecell and Spider are: the header
// names the rows of its table as constants in a namespace of the game's own (namespace klondike {
// constexpr int32_t kStock = 8; }) and declares `class Name final : public Game` with the overrides;
// the unit defines them, with whatever helpers it needs in an unnamed namespace. One entry in the game
// table, `.Make = MakeGame<Name>`, registers it. Engine and window stay as they are.
//
// A game keeps no state of its own: everything lives in the table, so one instance serves every deal.
#pragma once

#include "Cardtable.h"
#include "Layout.h"
#include "TableRules.h"
#include "TableWindow.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tablino {

class Game {
public:
    virtual ~Game() = default;

    // The kind of row i (1 to the game's row count) at the deal.
    virtual int32_t KindOf(int32_t i) const = 0;
    // X, Y, DX and DY of row i (never Kind, counts or cards), from the table's geometry: the deal and
    // every layout place the rows with it.
    virtual void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const = 0;

    // The deal. The table already holds the game's key, fan and gap and its rows, empty, each of its
    // kind and at its place; the game shuffles and lays out the cards. `seed` is the numbered deal
    // (0 = none) for the game that takes one; the others ignore it.
    virtual void Deal(TCardtable &table, int32_t seed, TableWindow &window) const = 0;

    // The select rule on row `row` (SelStart set by the hit test); the entry point starts from kPicked.
    virtual SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const = 0;
    // The drop rule of SourceRow's cards SelStart..Count (at least one) onto row `row`.
    virtual bool Drop(TCardtable &table, int32_t row, TableWindow &window) const = 0;
    // After a drop that moved cards, once pointer input has drawn the target, cleared the selection and
    // drawn the source: what the game draws besides. Nothing by default. (Pyramid asks here for a
    // repaint, without erasing, of one card's area at the target row's place, then draws its row 31.)
    virtual void AfterDrop(TCardtable &table, int32_t source, int32_t target, TableWindow &window) const;

    // Won when all cards are on the foundations: no card is left in a column, the stock, the waste or
    // a cell.
    virtual bool IsWon(const TCardtable &table) const;
    // The passes of "Auto finish"; by default columns and cells to the foundations (MoveToFoundations).
    virtual void AutoFinish(TCardtable &table, TableWindow &window) const;

    // The origin centres Columns() × P + ExtraWidth() across and UsedHeight() down.
    virtual int32_t Columns() const = 0;
    virtual int64_t ExtraWidth(const Geometry &) const { return 0; }
    virtual int64_t UsedHeight(const Geometry &geometry) const = 0;
    // The last step of every layout, after the rows are placed (also before the first deal, when the
    // table has no rows yet). Nothing by default. (Quatro marks its court places anew here.)
    virtual void AfterLayout(TCardtable &table) const;

    // Rule state the game keeps in the table besides the rows (their cards, face states, marked places
    // and covers) and the table's rule fields (RedealCount, MemoryFirst and MemorySecond, QuatroFull,
    // AutoFinishAvailable), as numbers: undo keeps it with every step and gives it back. A game that
    // adds a field of its own to the table declares it here; none by default.
    virtual std::vector<int32_t> ExtraState(const TCardtable &table) const;
    virtual void RestoreExtraState(TCardtable &table, std::span<const int32_t> state) const;

    // Whether the cards on row i are in play for the score: a card that leaves these rows (onto a
    // foundation, a discard pile or off the table) scores, one that comes back costs. Every row but
    // the foundations by default.
    virtual bool HoldsCardsInPlay(const TRow &row, int32_t i) const;
};

} // namespace tablino
