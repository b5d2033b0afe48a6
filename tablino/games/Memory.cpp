#include "Memory.h"

#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"

namespace tablino {

using namespace memory;

namespace {

constexpr int32_t kCards = kPlaces; // 16 card numbers, each twice
constexpr int32_t kCopies = 2;

// A card of the open turn: row r exists and holds its card. A turn's row is always one, but the turn
// is kept in the table, which anyone may have changed since.
bool IsTurnedCard(const TCardtable &table, int32_t r)
{
    return r >= 1 && r <= table.RowCount && HoldsCards(table.Rows[r]);
}

bool IsPair(const TPlayingCard &a, const TPlayingCard &b) { return a.Rank == b.Rank && a.Suit == b.Suit; }

// The last turn ends: its pair leaves the table, two different cards turn face down again.
void CloseTurn(TCardtable &table, TableWindow &window)
{
    const int32_t first = table.MemoryFirst, second = table.MemorySecond;
    if (IsTurnedCard(table, first) && IsTurnedCard(table, second) && first != second) {
        TRow &a = table.Rows[first];
        TRow &b = table.Rows[second];
        if (IsPair(TopCard(a), TopCard(b))) {
            table.RemoveCards(a, 1);
            table.RemoveCards(b, 1);
        } else {
            a.Cards[a.Count].FaceDown = true;
            b.Cards[b.Count].FaceDown = true;
        }
        DrawRow(table, first, window);
        DrawRow(table, second, window);
    }
    table.MemoryFirst = 0;
    table.MemorySecond = 0;
}

} // namespace

int32_t Memory::KindOf(int32_t) const { return kStockRow; }

void Memory::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    const int32_t line = (i - 1) / kColumns, column = (i - 1) % kColumns;
    row.X = g.X0 + column * g.P;
    // The lines are as far apart as the columns: the gap between them is the horizontal one.
    row.Y = g.Y0 + line * (g.gx + g.H);
    row.DX = 0;
    row.DY = 0;
}

void Memory::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    ShuffleOrder(table, kCards, kPairsMixed, false, 0, kCopies);
    for (int32_t r = 1; r <= kPlaces; ++r)
        table.AddCard(table.Rows[r], table.Deck[table.Order[r - 1]], true);
}

SelectResult Memory::Select(TCardtable &table, int32_t row, TableWindow &window) const
{
    SelectResult result = kRefused; // a face-up card or an empty place
    TRow &place = table.Rows[row];
    if (HoldsCards(place) && TopCard(place).FaceDown) {
        result = kActed;
        place.Cards[place.Count].FaceDown = false;
        DrawRow(table, row, window);
        // There is no timer: the pair of the last turn stays face up until this click.
        if (table.MemorySecond != 0)
            CloseTurn(table, window);
        if (table.MemoryFirst == 0)
            table.MemoryFirst = row;
        else if (table.MemorySecond == 0)
            table.MemorySecond = row;
        // Nothing is lifted, so nothing stays selected. Left selected, the place would make the next
        // click in click-select mode the second click of a move: pointer input would run it through
        // this rule (every place is of kind 1) and then the drop rule, each ending with the win test,
        // so the winning click showed the win twice and a refused click lost its error sound. Cleared,
        // every click is a new press, as in drag 'n drop mode.
        table.ClearSelection();
    }
    return result;
}

bool Memory::Drop(TCardtable &, int32_t, TableWindow &) const
{
    return false; // nothing is ever lifted
}

bool Memory::IsWon(const TCardtable &table) const
{
    for (int32_t r = 1; r <= table.RowCount; ++r)
        if (HoldsCards(table.Rows[r]) && table.Rows[r].Cards[1].FaceDown)
            return false;
    return true;
}

int64_t Memory::UsedHeight(const Geometry &g) const { return kLines * (int64_t(g.gx) + g.H); }

} // namespace tablino
