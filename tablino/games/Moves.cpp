/*
 * Carries out the card moves the games share: moving the cards from one position of a row onto
 * another row, dealing a card to each of a range of rows, turning the stock onto the waste, and
 * the auto-finish passes onto the foundations. Each move changes rows through the table's AddCard
 * and RemoveCards and then draws the rows it touched with DrawRow. MoveToFoundations is built on
 * MoveCards, moving one top card at a time.
 */
#include "Moves.h"

#include "Predicates.h"
#include "Rendering.h"

#include <algorithm>

namespace tablino {

void MoveCards(TCardtable &table, int32_t from, int32_t to, int32_t first, TableWindow &window)
{
    if (from == to)
        return; // the cards would be added to the row they are read from, without end
    TRow &source = table.Rows[from];
    TRow &target = table.Rows[to];
    // A blocked row (Count -1) is set to 0 first, so the copy loop and the removal count below
    // treat it as an empty row.
    if (source.Count == -1)
        source.Count = 0;
    if (target.Count == -1)
        target.Count = 0;
    // Kept from before the removal because InvalidateRow needs the area the row covered before the
    // move.
    const int32_t before = source.Count;
    for (int32_t k = first; k <= source.Count; ++k)
        table.AddCard(target, source.Cards[k], false);
    // Removal comes after the copy because AddCard reads from source.Cards. With first 3 and Count
    // 5, cards 3 to 5 are copied and 5 - 3 + 1 = 3 are removed.
    table.RemoveCards(source, source.Count - first + 1);
    DrawRow(table, to, window);
    DrawRow(table, from, window);
    if (!table.DragDrop)
        InvalidateRow(table, from, before, window);
}

void DealRound(TCardtable &table, int32_t from, int32_t firstRow, int32_t lastRow, TableWindow &window)
{
    TRow &source = table.Rows[from];
    for (int32_t r = firstRow; r <= lastRow; ++r) {
        if (!HoldsCards(source))
            continue;
        table.AddCard(table.Rows[r], TopCard(source), false);
        table.RemoveCards(source, 1);
        DrawRow(table, r, window);
    }
    if (!HoldsCards(source))
        DrawRow(table, from, window);
    table.ClearSelection();
}

void TurnStock(TCardtable &table, int32_t stock, int32_t waste, int32_t n, TableWindow &window)
{
    TRow &stockRow = table.Rows[stock];
    TRow &wasteRow = table.Rows[waste];
    if (HoldsCards(stockRow)) {
        // With n 3 and only 2 cards left on the stock, just 2 cards are turned.
        const int32_t turns = std::min(n, stockRow.Count);
        for (int32_t i = 0; i < turns; ++i) {
            table.AddCard(wasteRow, TopCard(stockRow), false);
            table.RemoveCards(stockRow, 1);
            DrawRow(table, waste, window);
        }
        if (!HoldsCards(stockRow))
            DrawRow(table, stock, window);
    } else {
        ++table.RedealCount;
        // The waste's top card goes back first, so a waste of A, B, C with C on top becomes a
        // stock with A on top, and A is turned first again.
        while (HoldsCards(wasteRow)) {
            table.AddCard(stockRow, TopCard(wasteRow), true);
            table.RemoveCards(wasteRow, 1);
        }
        DrawRow(table, stock, window);
        DrawRow(table, waste, window);
    }
    table.ClearSelection();
}

namespace {

bool FeedsFoundations(const TRow &row) { return (IsColumn(row) || IsCell(row)) && HoldsCards(row); }

bool AnyFeederHoldsCards(const TCardtable &table)
{
    for (int32_t r = 1; r <= table.RowCount; ++r)
        if (FeedsFoundations(table.Rows[r]))
            return true;
    return false;
}

} // namespace

void MoveToFoundations(TCardtable &table, TableWindow &window)
{
    bool moved = true;
    // A pass that moves nothing ends the passes: cards left out of order under others (or a run
    // dropped whole on a foundation) would otherwise keep the passes going for ever.
    while (moved && AnyFeederHoldsCards(table)) {
        moved = false;
        for (int32_t i = 1; i <= table.RowCount; ++i) {
            TRow &row = table.Rows[i];
            if (!FeedsFoundations(row))
                continue;
            // The row is a reference that MoveCards shrinks, so after a move the next card down is
            // tested against the remaining foundations in the same pass.
            for (int32_t j = 1; j <= table.RowCount && HoldsCards(row); ++j) {
                if (BuildsOnFoundation(TopCard(row), table.Rows[j])) {
                    // Passing row.Count as the first card moves only the top card.
                    MoveCards(table, i, j, row.Count, window);
                    moved = true;
                }
            }
        }
    }
}

} // namespace tablino
