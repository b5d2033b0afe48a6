#include "Klondike.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"

namespace tablino {

using namespace klondike;

namespace {

bool IsLevel(const TCardtable &table, const char *level) { return table.Level == QLatin1String(level); }
// Medium and Hard lift and lay runs only whole; any other level value lifts like Easy.
bool WholeRunsOnly(const TCardtable &table) { return IsLevel(table, "B") || IsLevel(table, "C"); }

// A picked card s of `source` may go onto another column's card: any lifted run on Easy, on Medium
// and Hard only a whole face-up run or the waste's card.
bool MayLayOnColumn(const TCardtable &table, const TRow &source, int32_t s)
{
    if (IsLevel(table, "A"))
        return true;
    return WholeRunsOnly(table) && (StartsFaceUpRun(source, s) || IsWaste(source));
}

} // namespace

int32_t Klondike::KindOf(int32_t i) const
{
    if (i <= kLastColumn)
        return kTableauRow;
    if (i == kStock)
        return kStockRow;
    if (i == kWaste)
        return kWasteRow;
    return i - 6; // foundations 4 to 7
}

void Klondike::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    const int32_t bottomLine = g.gy + g.Y0 + 18 * g.F + g.H;
    row.DX = 0;
    if (i <= kLastColumn) {
        row.X = g.X0 + (i - 1) * g.P;
        row.Y = g.Y0;
        row.DY = g.F;
        return;
    }
    // The stock, the waste and the foundations lie in one line under columns 1, 2 and 4 to 7.
    const int32_t column = i == kStock ? 1 : i == kWaste ? 2 : i - 6;
    row.X = g.X0 + (column - 1) * g.P;
    row.Y = bottomLine;
    row.DY = 0;
}

void Klondike::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    int32_t next = 0;
    for (int32_t column = kFirstColumn; column <= kLastColumn; ++column)
        for (int32_t k = 1; k <= column; ++k)
            table.AddCard(table.Rows[column], table.Deck[table.Order[next++]], k < column);
    while (next < 52)
        table.AddCard(table.Rows[kStock], table.Deck[table.Order[next++]], true);
}

SelectResult Klondike::Select(TCardtable &table, int32_t r, TableWindow &window) const
{
    // Each test decides on its own, in this order; a stock click overrides the refusals before it.
    const TRow &row = table.Rows[r];
    const int32_t s = row.SelStart;
    SelectResult result = kPicked;
    if (s >= 1 && s <= row.Count && row.Cards[s].FaceDown)
        result = kRefused;
    if (row.IsFoundation())
        result = kRefused; // foundation cards never move again
    if (WholeRunsOnly(table) && row.Count > 1 && s > 1 && !row.Cards[s - 1].FaceDown && !IsWaste(row) &&
        s < row.Count)
        result = kRefused; // a part of a face-up run
    if (s == 0)
        result = kRefused;
    if (IsStock(row)) {
        result = kActed;
        TurnStock(table, r, kWaste, IsLevel(table, "C") ? 3 : 1, window);
        table.ClearSelection();
    }
    return result;
}

bool Klondike::Drop(TCardtable &table, int32_t t, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    const TRow &source = table.Rows[from];
    const TRow &target = table.Rows[t];
    const int32_t s = source.SelStart;
    const TPlayingCard card = source.Cards[s]; // only the lowest picked card is tested
    bool moved = false;
    if (DropFitsFoundation(card, target)) {
        moved = true;
    } else if (IsColumn(target) && DropsOnTopCard(target) && OneLowerOtherColour(card, TopCard(target)) &&
               MayLayOnColumn(table, source, s)) {
        moved = true;
    } else if (IsColumn(target) && IsEmpty(target) && IsKing(card)) {
        moved = true;
    }
    if (moved) {
        MoveCards(table, from, t, s, window);
        TRow &rest = table.Rows[from];
        if (IsColumn(rest) && HoldsCards(rest))
            rest.Cards[rest.Count].FaceDown = false;
    }
    // Once nothing is hidden and nothing is left to deal, the columns can be finished off.
    if (NoCardsInKinds(table, {kStockRow, kWasteRow}) && !AnyFaceDownInKind(table, kTableauRow))
        table.AutoFinishAvailable = true;
    return moved;
}

int64_t Klondike::UsedHeight(const Geometry &g) const { return 18 * int64_t(g.F) + 2 * int64_t(g.H) + g.gy; }

} // namespace tablino
