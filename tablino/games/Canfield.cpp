#include "Canfield.h"

#include "Moves.h"
#include "Numbers.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"
#include "WrappingRanks.h"

namespace tablino {

using namespace canfield;

namespace {

constexpr int32_t kReserveFaceDown = 12; // under the reserve's one face-up card

// What the select rule lifts from a row (never from the stock, whose click deals): a face-up card s
// with everything above it, but from a fanned row only its top card or all of it from its first card.
// The waste and the reserve show only their top card, which the hit test picks.
bool CanLift(const TRow &row, int32_t s)
{
    if (IsStock(row) || s < 1 || s > row.Count || row.Cards[s].FaceDown)
        return false;
    const bool insideFaceUpCards = s > 1 && s < row.Count && !row.Cards[s - 1].FaceDown;
    return !(insideFaceUpCards && !IsWaste(row));
}

void TurnUpTopCard(TRow &row)
{
    if (HoldsCards(row))
        row.Cards[row.Count].FaceDown = false;
}

} // namespace

int32_t Canfield::KindOf(int32_t i) const
{
    if (i == kStock)
        return kStockRow;
    if (i == kWaste)
        return kWasteRow;
    if (i == kReserve)
        return kCellRow;
    if (i <= kLastColumn)
        return kTableauRow;
    return kFirstFoundation + (i - kFirstFoundationRow);
}

void Canfield::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    row.DX = 0;
    if (i <= kReserve) {
        // Stock, waste and reserve stand one below the other at the left; the reserve a little lower,
        // so that its cards do not seem to belong to the waste.
        row.X = g.X0;
        row.Y = i == kStock   ? g.Y0
                : i == kWaste ? g.Y0 + g.H + g.gy
                              : g.Y0 + 2 * g.H + Nearest(12.0 * g.H * kGapPercent / 100.0);
        row.DY = 0;
        return;
    }
    // Columns three gaps right of the stock's line, the foundations three gaps further; both fanned,
    // so that a foundation shows its whole build from its base card on.
    const int32_t gaps = i <= kLastColumn ? 3 : 6;
    row.X = g.X0 + (i - 3) * g.P + gaps * g.gx;
    row.Y = g.Y0;
    row.DY = g.F;
}

void Canfield::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    int32_t next = 0;
    for (int32_t column = kFirstColumn; column <= kLastColumn; ++column)
        table.AddCard(table.Rows[column], table.Deck[table.Order[next++]], false);
    table.AddCard(table.Rows[kFirstFoundationRow], table.Deck[table.Order[next++]], false);
    for (int32_t k = 0; k <= kReserveFaceDown; ++k)
        table.AddCard(table.Rows[kReserve], table.Deck[table.Order[next++]], k < kReserveFaceDown);
    while (next < 52)
        table.AddCard(table.Rows[kStock], table.Deck[table.Order[next++]], true);
}

SelectResult Canfield::Select(TCardtable &table, int32_t r, TableWindow &window) const
{
    const TRow &row = table.Rows[r];
    if (IsStock(row)) {
        // One card onto the waste, or the waste back onto the empty stock, as often as the player likes.
        TurnStock(table, r, kWaste, 1, window);
        table.ClearSelection();
        return kActed;
    }
    // Foundations are not guarded: their top card, or all their cards, may be played back.
    return CanLift(row, row.SelStart) ? kPicked : kRefused;
}

bool Canfield::Drop(TCardtable &table, int32_t t, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    const TRow &source = table.Rows[from];
    const TRow &target = table.Rows[t];
    const int32_t s = source.SelStart;
    // Only what the select rule would lift moves, whatever selection a refused click left over.
    if (from == t || !CanLift(source, s))
        return false;
    const TPlayingCard card = source.Cards[s]; // only the lowest lifted card is tested

    bool fits = false;
    if (target.IsFoundation()) {
        fits = IsEmpty(target) ? card.Rank == BaseRank(table, kFirstFoundationRow, kLastFoundationRow)
                               : DropsOnTopCard(target) && SameSuitNextUp(card, TopCard(target));
    } else if (IsColumn(target)) {
        // Onto another card a column moves only whole; the waste's and the reserve's top card go alone.
        // An empty column takes any single card.
        const bool wholeOrSingleSource = s == 1 || IsWaste(source) || IsCell(source);
        fits = IsEmpty(target)
                   ? s == source.Count
                   : DropsOnTopCard(target) && OtherColourNextDown(card, TopCard(target)) && wholeOrSingleSource;
    }
    if (!fits)
        return false;

    MoveCards(table, from, t, s, window);
    TRow &reserve = table.Rows[kReserve];
    if (from == kReserve)
        TurnUpTopCard(reserve); // pointer input draws the source after the drop
    TRow &rest = table.Rows[from];
    if (IsColumn(rest) && IsEmpty(rest) && HoldsCards(reserve)) {
        // An emptied column is refilled from the reserve at once.
        MoveCards(table, kReserve, from, reserve.Count, window);
        TurnUpTopCard(reserve);
        DrawRow(table, kReserve, window);
    }
    return true;
}

int64_t Canfield::ExtraWidth(const Geometry &g) const { return 6 * int64_t(g.gx); }

int64_t Canfield::UsedHeight(const Geometry &g) const { return 23 * int64_t(g.F) + g.H + g.gy; }

} // namespace tablino
