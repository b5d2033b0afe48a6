#include "Freecell.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"

namespace tablino {

using namespace freecell;

namespace {

// What the select rule lifts from a row: cards s..Count stepping down in alternating colours, never
// from a foundation.
bool CanLift(const TRow &row, int32_t s)
{
    return !row.IsFoundation() && s >= 1 && s <= row.Count && IsAlternatingRun(row, s, row.Count);
}

// Every column and cell of more than one card steps down one rank at a time in alternating colours
// from its first card to its top card: nothing is left but to carry the cards home. The drop rule
// answers this after every drop ("Auto finish" becomes available).
bool CanFinish(const TCardtable &table)
{
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        if (row.Kind >= kTableauRow && row.Kind <= kCellRow && row.Count > 1 && !IsAlternatingRun(row, 1, row.Count))
            return false;
    }
    return true;
}

} // namespace

int32_t Freecell::KindOf(int32_t i) const
{
    if (i < kFirstFoundationRow)
        return kCellRow;
    if (i < kFirstColumn)
        return kFirstFoundation + (i - kFirstFoundationRow);
    return kTableauRow;
}

void Freecell::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    // Cells and foundations share the top line, eight places side by side; the columns lie below it.
    row.DX = 0;
    if (i < kFirstColumn) {
        row.X = g.X0 + (i - 1) * g.P;
        row.Y = g.Y0;
        row.DY = 0;
    } else {
        row.X = g.X0 + (i - kFirstColumn) * g.P;
        row.Y = g.gy + g.Y0 + g.H;
        row.DY = g.F;
    }
}

void Freecell::Deal(TCardtable &table, int32_t seed, TableWindow &) const
{
    if (seed > 0)
        ShuffleOrder(table, 52, kPermutation, true, seed, 1);
    else
        ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    // Across the columns in turn: the first four get seven cards, the others six.
    for (int32_t j = 1; j <= 52; ++j)
        table.AddCard(table.Rows[kFirstColumn + (j - 1) % kColumns], table.Deck[table.Order[j - 1]], false);
}

SelectResult Freecell::Select(TCardtable &table, int32_t row, TableWindow &) const
{
    // A cell has no fan, so the hit test lifts only its top card even when it holds a run.
    return CanLift(table.Rows[row], table.Rows[row].SelStart) ? kPicked : kRefused;
}

bool Freecell::Drop(TCardtable &table, int32_t row, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    const TRow &source = table.Rows[from];
    const TRow &target = table.Rows[row];
    const int32_t s = source.SelStart;
    bool moved = false;

    // Only what the select rule would lift can land anywhere, whatever selection is left over.
    if (from != row && CanLift(source, s)) {
        const TPlayingCard &card = source.Cards[s];
        bool fits = false;
        if (target.IsFoundation())
            // As in Klondike only the lowest lifted card is tested: a run whose lowest card fits goes
            // onto the foundation whole.
            fits = DropFitsFoundation(card, target);
        else if (IsCell(target))
            fits = IsEmpty(target); // the whole run goes into the cell
        else if (IsColumn(target))
            fits = IsEmpty(target) || (DropsOnTopCard(target) && OneLowerOtherColour(card, TopCard(target)));
        if (fits) {
            MoveCards(table, from, row, s, window);
            moved = true;
        }
    }
    // No card ever turns: everything lies face up from the deal on.
    if (CanFinish(table))
        table.AutoFinishAvailable = true;
    return moved;
}

int64_t Freecell::UsedHeight(const Geometry &g) const { return 18 * int64_t(g.F) + 2 * int64_t(g.H) + g.gy; }

} // namespace tablino
