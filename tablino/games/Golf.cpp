#include "Golf.h"

#include "Moves.h"
#include "Numbers.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"

#include <cstdlib>

namespace tablino {

using namespace golf;

namespace {

constexpr int32_t kDealtPerColumn = 5;
constexpr int32_t kStockCards = 16;

// A column's top card goes onto the waste's when one rank lies between them; kings and aces do not
// wrap.
bool FitsWaste(const TPlayingCard &card, const TRow &waste)
{
    return HoldsCards(waste) && std::abs(card.Rank - TopCard(waste).Rank) == 1;
}

} // namespace

int32_t Golf::KindOf(int32_t i) const
{
    if (i == kStock)
        return kStockRow;
    if (i == kWaste)
        return kWasteRow;
    return kTableauRow;
}

void Golf::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    row.DX = 0;
    row.DY = 0;
    if (i == kStock) {
        row.X = g.X0;
        row.Y = g.Y0;
    } else if (i == kWaste) {
        row.X = g.X0 + g.P;
        row.Y = g.Y0;
        row.DX = Trunc(g.W * kFanPercent / 100.0);
    } else {
        row.X = g.X0 + (i - kFirstColumn) * g.P;
        row.Y = g.Y0 + g.H + g.gy;
        row.DY = g.F;
    }
}

void Golf::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    int32_t next = 0;
    for (int32_t column = kFirstColumn; column <= kLastColumn; ++column)
        for (int32_t k = 0; k < kDealtPerColumn; ++k)
            table.AddCard(table.Rows[column], table.Deck[table.Order[next++]], false);
    for (int32_t k = 0; k < kStockCards; ++k)
        table.AddCard(table.Rows[kStock], table.Deck[table.Order[next++]], true);
    table.AddCard(table.Rows[kWaste], table.Deck[table.Order[next]], false);
}

SelectResult Golf::Select(TCardtable &table, int32_t r, TableWindow &window) const
{
    TRow &row = table.Rows[r];
    if (IsStock(row) && HoldsCards(row)) {
        // One card, whether or not the next one would fit too; TurnStock ends the selection.
        TurnStock(table, r, kWaste, 1, window);
        return kActed;
    }
    // A press anywhere on a column plays its top card.
    if (IsColumn(row) && HoldsCards(row) && FitsWaste(TopCard(row), table.Rows[kWaste])) {
        MoveCards(table, r, kWaste, row.Count, window);
        InvalidateRow(table, r, kDealtPerColumn, window);
        table.ClearSelection();
        return kActed;
    }
    // The waste, the emptied stock, an empty column or a top card that does not fit.
    return kRefused;
}

bool Golf::Drop(TCardtable &, int32_t, TableWindow &) const { return false; }

bool Golf::IsWon(const TCardtable &table) const { return NoCardsInKinds(table, {kTableauRow}); }

bool Golf::HoldsCardsInPlay(const TRow &, int32_t i) const { return i >= kFirstColumn && i <= kLastColumn; }

int64_t Golf::UsedHeight(const Geometry &g) const { return 4 * int64_t(g.F) + 2 * int64_t(g.H) + g.gy; }

} // namespace tablino
