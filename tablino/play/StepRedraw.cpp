/*
 * Repaints the table after an undo or a redo. Each changed row's fanned area is repainted, or the
 * whole window when the step touched more than kFewRows rows or a won table. The paint then
 * happens at once.
 */
#include "StepRedraw.h"

#include <algorithm>

namespace tablino {

QRect FannedRowArea(const TCardtable &table, const TRow &row, int32_t n)
{
    // With n cards, the last one lies n − 1 fan steps from the first. For 3 cards with DY 20 the
    // area runs 40 pixels below the first card. An n of 0 or -1 still covers one card's place, so
    // an emptied row is repainted.
    const int32_t last = std::max(n, 1) - 1;
    const QRect first(row.X, row.Y, table.CardWidth, table.CardHeight);
    return first.united(first.translated(last * row.DX, last * row.DY));
}

void RedrawStep(const TCardtable &table, const TableStep &step, TableWindow &window)
{
    if (step.Rows.size() > kFewRows || step.WonBefore || step.WonAfter) {
        window.InvalidateAll();
    } else {
        for (const RowChange &change : step.Rows) {
            // The larger count covers both states, so cards that went away are painted over.
            const int32_t n = std::max(change.Before.Count, change.After.Count);
            window.Invalidate(FannedRowArea(table, table.Rows[change.Row], n), false);
        }
    }
    window.PaintPending();
}

} // namespace tablino
