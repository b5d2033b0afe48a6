#include "Freecell.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"
#include "Rules.h"

#include <algorithm>

namespace tablino {

namespace {

constexpr int32_t kFanPercent = 11;
constexpr int32_t kGapPercent = 2;

// Cells and foundations share the top line, eight places side by side; the columns lie below it.
void PlaceFreecellRows(TCardtable &table, const Geometry &g)
{
    const int32_t rows = std::min(table.RowCount, kFreecellRows);
    for (int32_t i = 1; i <= rows; ++i) {
        TRow &row = table.Rows[i];
        row.DX = 0;
        if (i < kFreecellFirstColumn) {
            row.X = g.X0 + (i - 1) * g.P;
            row.Y = g.Y0;
            row.DY = 0;
        } else {
            row.X = g.X0 + (i - kFreecellFirstColumn) * g.P;
            row.Y = g.gy + g.Y0 + g.H;
            row.DY = g.F;
        }
    }
}

int32_t KindOfRow(int32_t i)
{
    if (i < kFreecellFirstFoundation)
        return kCellRow;
    if (i < kFreecellFirstColumn)
        return kFirstFoundation + (i - kFreecellFirstFoundation);
    return kTableauRow;
}

// What the select rule lifts from a row: cards s..Count stepping down in alternating colours, never
// from a foundation.
bool CanLift(const TRow &row, int32_t s)
{
    return !row.IsFoundation() && s >= 1 && s <= row.Count && IsAlternatingRun(row, s, row.Count);
}

} // namespace

void DealFreecell(TCardtable &table, int32_t seed)
{
    table.GamePlayed = QStringLiteral("FREECEL");
    table.FanPercent = kFanPercent;
    table.GapPercent = kGapPercent;
    table.ClearTable();
    for (int32_t i = 1; i <= kFreecellRows; ++i)
        table.Rows[table.NewRow()].Kind = KindOfRow(i);
    PlaceFreecellRows(table, GeometryOf(table));

    if (seed > 0)
        ShuffleOrder(table, 52, kPermutation, true, seed, 1);
    else
        ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    // Across the columns in turn: the first four get seven cards, the others six.
    for (int32_t j = 1; j <= 52; ++j)
        table.AddCard(table.Rows[kFreecellFirstColumn + (j - 1) % kFreecellColumns], table.Deck[table.Order[j - 1]],
                      false);
}

bool FreecellCanFinish(const TCardtable &table)
{
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        if (row.Kind >= kTableauRow && row.Kind <= kCellRow && row.Count > 1 && !IsAlternatingRun(row, 1, row.Count))
            return false;
    }
    return true;
}

void Freecell::Deal(TCardtable &table, int32_t seed, TableWindow &) const { DealFreecell(table, seed); }

int32_t Freecell::Select(TCardtable &table, int32_t row, TableWindow &) const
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
    if (FreecellCanFinish(table))
        table.AutoFinishAvailable = true;
    return moved;
}

bool Freecell::IsWon(const TCardtable &table) const
{
    return NoCardsInKinds(table, {kTableauRow, kStockRow, kWasteRow, kCellRow});
}

int64_t Freecell::UsedHeight(const Geometry &g) const { return 18 * int64_t(g.F) + 2 * int64_t(g.H) + g.gy; }

void Freecell::PlaceRows(TCardtable &table, const Geometry &geometry) const { PlaceFreecellRows(table, geometry); }

std::unique_ptr<Game> MakeFreecell() { return std::make_unique<Freecell>(); }

} // namespace tablino
