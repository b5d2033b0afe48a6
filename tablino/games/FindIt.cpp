#include "FindIt.h"

#include "Numbers.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"

namespace tablino {

using namespace findit;

namespace {

constexpr int32_t kCards = 2 * kPlaces; // the grid's 28 card numbers, then the same ones mixed for the pile
constexpr int32_t kCopies = 2;

bool IsSameCard(const TPlayingCard &a, const TPlayingCard &b) { return a.Rank == b.Rank && a.Suit == b.Suit; }

} // namespace

int32_t FindIt::KindOf(int32_t) const { return kStockRow; }

void FindIt::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    // The lines are as far apart as the columns: the gap between them is the horizontal one.
    const int32_t pitch = g.gx + g.H;
    if (i <= kPlaces) {
        const int32_t line = (i - 1) / kGridColumns, column = (i - 1) % kGridColumns;
        row.X = g.X0 + column * g.P;
        row.Y = g.Y0 + line * pitch;
    } else {
        // Right of the grid, halfway down its second line.
        row.X = g.X0 + kGridColumns * g.P;
        row.Y = g.Y0 + Nearest(pitch * 1.5);
    }
    row.DX = 0;
    row.DY = 0;
}

void FindIt::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, kCards, kSecondHalfMixed, false, 0, kCopies);
    for (int32_t r = 1; r <= kPlaces; ++r)
        table.AddCard(table.Rows[r], table.Deck[table.Order[r - 1]], false);
    // Order[kCards - 1] comes last: the pile's top card.
    for (int32_t k = kPlaces; k < kCards; ++k)
        table.AddCard(table.Rows[kPile], table.Deck[table.Order[k]], false);
}

SelectResult FindIt::Select(TCardtable &table, int32_t row, TableWindow &window) const
{
    SelectResult result = kRefused;
    TRow &place = table.Rows[row];
    TRow &pile = table.Rows[kPile];
    // The pile's top card would equal itself: a click on the pile never matches.
    if (row != kPile && HoldsCards(place) && HoldsCards(pile) && IsSameCard(TopCard(place), TopCard(pile))) {
        table.RemoveCards(place, 1);
        DrawRow(table, row, window);
        table.RemoveCards(pile, 1);
        DrawRow(table, kPile, window);
        result = kActed;
        // Nothing is lifted, so nothing stays selected: as in Memory, the next click in click-select
        // mode is then a new press, not the second click of a move that would run this rule and the
        // drop rule (each ending with the win test, so the last match showed the win twice).
        table.ClearSelection();
    }
    return result;
}

bool FindIt::Drop(TCardtable &, int32_t, TableWindow &) const
{
    return false; // nothing is ever lifted
}

bool FindIt::IsWon(const TCardtable &table) const
{
    // Every row but the last, the pile, is a grid place.
    for (int32_t r = 1; r < table.RowCount; ++r)
        if (HoldsCards(table.Rows[r]))
            return false;
    return true;
}

int64_t FindIt::UsedHeight(const Geometry &g) const { return kLines * (int64_t(g.gx) + g.H); }

} // namespace tablino
