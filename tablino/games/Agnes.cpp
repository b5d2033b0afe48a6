#include "Agnes.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"
#include "WrappingRanks.h"

namespace tablino {

using namespace agnes;

namespace {

// What the select rule lifts: cards s..Count stepping down in alternating colours, going round from
// the ace to the king; never a foundation's card, never the stock's (its click deals). A reserve pile
// has no fan, so the hit test picks only its top card.
bool CanLift(const TRow &row, int32_t s)
{
    return !row.IsFoundation() && !IsStock(row) && s >= 1 && s <= row.Count && IsWrappingRun(row, s, row.Count);
}

} // namespace

int32_t Agnes::KindOf(int32_t i) const
{
    if (i == kStock)
        return kStockRow;
    if (i <= kLastFoundationRow)
        return kFirstFoundation + (i - kFirstFoundationRow);
    if (i <= kLastColumn)
        return kTableauRow;
    return kCellRow;
}

void Agnes::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    row.DX = 0;
    row.DY = 0;
    if (i <= kLastFoundationRow) {
        // The stock above the first column, the foundations above columns 4 to 7.
        row.X = g.X0 + (i == kStock ? 0 : (i + 1) * g.P);
        row.Y = g.Y0;
        return;
    }
    const int32_t columnsY = g.Y0 + g.H + g.gy;
    if (i <= kLastColumn) {
        row.X = g.X0 + (i - kFirstColumn) * g.P;
        row.Y = columnsY;
        row.DY = g.F;
        return;
    }
    // The reserve piles in a line below room for nineteen cards of a column.
    row.X = g.X0 + (i - kFirstReserve) * g.P;
    row.Y = g.gy + columnsY + 18 * g.F + g.H;
}

void Agnes::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    int32_t next = 0;
    table.AddCard(table.Rows[kFirstFoundationRow], table.Deck[table.Order[next++]], false);
    // Each column filled before the next: one card on the first, seven on the last.
    for (int32_t column = kFirstColumn; column <= kLastColumn; ++column)
        for (int32_t k = 0; k <= column - kFirstColumn; ++k)
            table.AddCard(table.Rows[column], table.Deck[table.Order[next++]], false);
    for (int32_t pile = kFirstReserve; pile <= kLastReserve; ++pile)
        table.AddCard(table.Rows[pile], table.Deck[table.Order[next++]], false);
    while (next < 52)
        table.AddCard(table.Rows[kStock], table.Deck[table.Order[next++]], true);
}

SelectResult Agnes::Select(TCardtable &table, int32_t r, TableWindow &window) const
{
    if (IsStock(table.Rows[r])) {
        // One card onto each reserve pile while the stock lasts: its 16 cards give 7, 7 and 2. A click
        // on the empty stock deals nothing and is no fault either.
        DealRound(table, r, kFirstReserve, kLastReserve, window);
        return kActed;
    }
    return CanLift(table.Rows[r], table.Rows[r].SelStart) ? kPicked : kRefused;
}

bool Agnes::Drop(TCardtable &table, int32_t t, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    const TRow &source = table.Rows[from];
    const TRow &target = table.Rows[t];
    const int32_t s = source.SelStart;
    // Only a run the select rule would lift moves, whatever selection a refused click left over.
    if (from == t || !CanLift(source, s))
        return false;
    const TPlayingCard card = source.Cards[s]; // only the lowest lifted card is tested
    const int32_t base = BaseRank(table, kFirstFoundationRow, kLastFoundationRow);

    bool fits = false;
    if (target.IsFoundation())
        fits = IsEmpty(target) ? card.Rank == base : DropsOnTopCard(target) && SameSuitNextUp(card, TopCard(target));
    else if (IsColumn(target))
        // An empty column waits for the rank the foundations end with: one below the base.
        fits = IsEmpty(target) ? card.Rank == RankBelow(base)
                               : DropsOnTopCard(target) && OtherColourNextDown(card, TopCard(target));
    // Reserve piles and the stock are never targets.
    if (!fits)
        return false;
    MoveCards(table, from, t, s, window);
    return true;
}

int64_t Agnes::UsedHeight(const Geometry &g) const { return g.gy + 18 * int64_t(g.F) + 3 * int64_t(g.H); }

} // namespace tablino
