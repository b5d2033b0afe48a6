#include "Pyramid.h"

#include "Moves.h"
#include "Numbers.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"

namespace tablino {

using namespace pyramid;

namespace {

constexpr int32_t kPairSum = 13;

// The first position of line j (1..7): the lines above hold 1 + 2 + ... + (j - 1) positions.
int32_t FirstOfLine(int32_t j) { return j * (j - 1) / 2 + 1; }

// The line (1..7) of position p (1..28).
int32_t LineOf(int32_t p)
{
    int32_t j = 1;
    while (j < kLines && p >= FirstOfLine(j + 1))
        ++j;
    return j;
}

bool IsPosition(const TRow &row) { return row.Kind == kPyramidRow; }
bool IsCovered(const TRow &row) { return row.Cover1 != 0 || row.Cover2 != 0; }

// A pair is made of the top cards of two of these: an uncovered pyramid position or the waste.
bool IsPairPlace(const TRow &row) { return (IsPosition(row) && !IsCovered(row)) || IsWaste(row); }

// Row r leaves the pyramid: every position it covered loses that cover.
void Uncover(TCardtable &table, int32_t r)
{
    for (int32_t p = 1; p <= kPositions; ++p) {
        TRow &position = table.Rows[p];
        if (position.Cover1 == r)
            position.Cover1 = 0;
        if (position.Cover2 == r)
            position.Cover2 = 0;
    }
}

// A king leaves row r alone, onto the discard pile. The place it left is painted again: a pyramid
// position draws nothing when empty, so the cards it overlapped would not show otherwise.
void RemoveKing(TCardtable &table, int32_t r, int32_t s, TableWindow &window)
{
    Uncover(table, r);
    MoveCards(table, r, kDiscard, s, window);
    const TRow &row = table.Rows[r];
    window.Invalidate(QRect(row.X, row.Y, table.CardWidth, table.CardHeight), false);
}

// A click that acted itself lifted nothing: the selection the hit test made ends with it, or in
// click-select mode the player's next click would be taken for a drop from this row and do nothing.
void EndClick(TCardtable &table) { table.ClearSelection(); }

} // namespace

int32_t Pyramid::KindOf(int32_t i) const
{
    if (i <= kPositions)
        return kPyramidRow;
    if (i == kStock)
        return kStockRow;
    if (i == kWaste)
        return kWasteRow;
    return kTableauRow; // the discard pile
}

void Pyramid::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    row.DX = 0;
    row.DY = 0;
    if (i <= kPositions) {
        // Line j is indented by half a pitch for each line it is short of the base, and lies half a
        // card lower than the line above it.
        const int32_t j = LineOf(i);
        const int32_t k = i - FirstOfLine(j);
        row.X = g.X0 + Trunc((kLines - j) / 2.0 * g.P) + k * g.P;
        row.Y = g.Y0 + Trunc(g.H / 2.0) * (j - 1);
        return;
    }
    // The stock and the waste stand out half a card to the left of the base line, the discard pile as
    // far to the right of it.
    const int32_t half = Nearest(g.W / 2.0);
    row.Y = g.Y0;
    if (i == kStock) {
        row.X = g.X0 - half;
    } else if (i == kWaste) {
        row.X = g.X0 + g.P - half;
    } else {
        row.X = g.X0 + kLines * g.P - half;
        row.DY = g.F;
    }
}

void Pyramid::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    table.RedealCount = 0;
    // Position p of line j lies under p + j and p + j + 1 of the next line; line 7 lies under nothing.
    for (int32_t p = 1; p <= kPositions; ++p) {
        const int32_t j = LineOf(p);
        if (j < kLines) {
            table.Rows[p].Cover1 = p + j;
            table.Rows[p].Cover2 = p + j + 1;
        }
    }
    ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    for (int32_t p = 1; p <= kPositions; ++p)
        table.AddCard(table.Rows[p], table.Deck[table.Order[p - 1]], false);
    for (int32_t n = kPositions; n < 52; ++n)
        table.AddCard(table.Rows[kStock], table.Deck[table.Order[n]], true);
}

SelectResult Pyramid::Select(TCardtable &table, int32_t r, TableWindow &window) const
{
    const TRow &row = table.Rows[r];
    if (IsCovered(row))
        return kRefused; // a covered king stays too
    if (IsStock(row)) {
        // One card to the waste, or the waste back into the emptied stock, until the last refill. The
        // stock then deals nothing, and only a king on its top still leaves it. Never a sound.
        if (table.RedealCount < kRefills) {
            TurnStock(table, r, kWaste, 1, window);
        } else {
            if (HoldsCards(row) && IsKing(TopCard(row)))
                RemoveKing(table, r, row.Count, window);
            EndClick(table);
        }
        return kActed;
    }
    // Nothing is fanned here but the discard pile, whose cards never move again: the hit test lifts
    // the top card.
    const int32_t s = row.SelStart;
    if (IsEmpty(row) || IsColumn(row) || s != row.Count)
        return kRefused;
    if (IsKing(row.Cards[s])) {
        RemoveKing(table, r, s, window);
        EndClick(table);
        return kActed;
    }
    return kPicked;
}

bool Pyramid::Drop(TCardtable &table, int32_t t, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    const TRow &source = table.Rows[from];
    const TRow &target = table.Rows[t];
    const int32_t s = source.SelStart;
    // Only what the select rule lifts pairs, whatever selection is left over: never a stock card.
    if (!IsPairPlace(source) || s != source.Count || !IsPairPlace(target) || !DropsOnTopCard(target))
        return false;
    // Two equal ranks never add up to 13, so a card dropped back on itself stays.
    if (source.Cards[s].Rank + TopCard(target).Rank != kPairSum)
        return false;
    Uncover(table, t);
    Uncover(table, from);
    MoveCards(table, from, kDiscard, s, window);
    MoveCards(table, t, kDiscard, target.Count, window);
    return true;
}

void Pyramid::AfterDrop(TCardtable &table, int32_t, int32_t target, TableWindow &window) const
{
    const TRow &row = table.Rows[target];
    window.Invalidate(QRect(row.X, row.Y, table.CardWidth, table.CardHeight), false);
    DrawRow(table, kDiscard, window);
}

bool Pyramid::IsWon(const TCardtable &table) const { return NoCardsInKinds(table, {kPyramidRow}); }

bool Pyramid::HoldsCardsInPlay(const TRow &row, int32_t i) const { return i != kDiscard && !row.IsFoundation(); }

int64_t Pyramid::UsedHeight(const Geometry &g) const { return 4 * int64_t(g.H); }

} // namespace tablino
