#include "Hanoi.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"

namespace tablino {

using namespace hanoi;

namespace {

// Number n of the shuffle is card number 4 × n: rank n in sheet column 3, which holds suit 2.
constexpr int32_t kCardsPerRank = 4;

// Only the top card of a column is ever lifted.
bool IsTopCard(const TRow &row, int32_t s) { return HoldsCards(row) && s == row.Count; }

} // namespace

int32_t Hanoi::KindOf(int32_t) const { return kTableauRow; }

void Hanoi::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    row.X = g.X0 + (i - 1) * g.P;
    row.Y = g.Y0;
    row.DX = 0;
    row.DY = g.F;
}

void Hanoi::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, kCards, kNumbersMixed, false, 0, 1);
    const int32_t perColumn = kCards / kColumns;
    for (int32_t i = 1; i <= kColumns; ++i)
        for (int32_t k = 0; k < perColumn; ++k)
            table.AddCard(table.Rows[i], table.Deck[kCardsPerRank * table.Order[perColumn * (i - 1) + k]], false);
}

SelectResult Hanoi::Select(TCardtable &table, int32_t r, TableWindow &) const
{
    const TRow &row = table.Rows[r];
    return IsTopCard(row, row.SelStart) ? kPicked : kRefused;
}

bool Hanoi::Drop(TCardtable &table, int32_t t, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    const TRow &source = table.Rows[from];
    const TRow &target = table.Rows[t];
    const int32_t s = source.SelStart;
    // What the select rule would not lift lands nowhere, whatever selection is left over.
    if (from == t || !IsTopCard(source, s))
        return false;
    if (!IsEmpty(target) && !(DropsOnTopCard(target) && TopCard(target).Rank > source.Cards[s].Rank))
        return false;
    MoveCards(table, from, t, s, window);
    return true;
}

bool Hanoi::IsWon(const TCardtable &table) const
{
    for (int32_t r = 1; r <= kColumns && r <= table.RowCount; ++r)
        if (table.Rows[r].Count == kCards)
            return true;
    return false;
}

int64_t Hanoi::UsedHeight(const Geometry &g) const { return int64_t(g.gy) + kCards * int64_t(g.F) + g.H; }

} // namespace tablino
