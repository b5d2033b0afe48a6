#include "Quatro.h"

#include "Moves.h"
#include "Numbers.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"

#include <array>
#include <vector>

namespace tablino {

using namespace quatro;

namespace {

constexpr int32_t kTen = 10;

// The places of one court card, in the order they are marked and unmarked.
struct CourtGroup {
    int32_t Rank;
    std::array<int32_t, 4> Places;
};

constexpr std::array<CourtGroup, 3> kCourtGroups{{
    {13, {1, 4, 13, 16}}, // kings: the corners
    {12, {2, 3, 14, 15}}, // queens: the middle of the top and bottom lines
    {11, {5, 9, 8, 12}},  // jacks: the ends of the two middle lines, left ones first
}};

// The group of a court card's rank, or null for a number card.
const CourtGroup *GroupOf(int32_t rank)
{
    for (const CourtGroup &group : kCourtGroups)
        if (group.Rank == rank)
            return &group;
    return nullptr;
}

bool InGroup(const CourtGroup &group, int32_t place)
{
    for (int32_t p : group.Places)
        if (p == place)
            return true;
    return false;
}

// A place without a card: empty (Count 0) or marked (Count -1).
bool IsFree(const TRow &row) { return row.Count <= 0; }

bool HasQuatroRows(const TCardtable &table) { return table.RowCount >= kDeck; }

// Marks the free places of the court card on top of the deck and answers which it marked.
std::vector<int32_t> MarkPlaces(TCardtable &table)
{
    std::vector<int32_t> marked;
    if (!HasQuatroRows(table) || !HoldsCards(table.Rows[kDeck]))
        return marked;
    const CourtGroup *group = GroupOf(TopCard(table.Rows[kDeck]).Rank);
    if (group == nullptr)
        return marked;
    for (int32_t p : group->Places)
        if (table.Rows[p].Count == 0) {
            table.Rows[p].Count = -1;
            marked.push_back(p);
        }
    return marked;
}

// Every grid place holds exactly one card: the grid is full and the removal phase begins.
bool GridIsFull(const TCardtable &table)
{
    for (int32_t p = 1; p <= kPlaces; ++p)
        if (table.Rows[p].Count != 1)
            return false;
    return true;
}

// A click on the free place `place` while the grid fills: the deck's top card goes there if the place
// may take it. A court card goes only to its own places; its group's marks are taken away then.
void FillPlace(TCardtable &table, int32_t place, TableWindow &window)
{
    TRow &deck = table.Rows[kDeck];
    if (!HoldsCards(deck) || place > kPlaces)
        return;
    const CourtGroup *group = GroupOf(TopCard(deck).Rank);
    if (group != nullptr && !InGroup(*group, place))
        return;
    MoveCards(table, kDeck, place, deck.Count, window);
    // The selection goes first: while the place is the source of a drag its cards are left out.
    table.ClearSelection();
    DrawRow(table, place, window);
    if (group == nullptr)
        return;
    for (int32_t p : group->Places)
        if (table.Rows[p].Count == -1) {
            table.Rows[p].Count = 0;
            DrawRow(table, p, window);
        }
}

} // namespace

void MarkCourtPlaces(TCardtable &table, TableWindow &window)
{
    for (int32_t p : MarkPlaces(table))
        DrawRow(table, p, window);
}

int32_t Quatro::KindOf(int32_t i) const { return i <= kPlaces ? kTableauRow : kStockRow; }

void Quatro::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    // The lines are as far apart as the columns: the vertical pitch uses the horizontal gap.
    const int32_t pitch = g.gx + g.H;
    row.DX = 0;
    row.DY = 0;
    if (i <= kPlaces) {
        const int32_t line = (i - 1) / kPerLine + 1;
        const int32_t column = (i - 1) % kPerLine + 1;
        row.X = g.X0 + (column + 1) * g.P;
        row.Y = g.Y0 + (line - 1) * pitch;
    } else {
        row.X = g.X0;
        row.Y = g.Y0 + Nearest(pitch * 1.5); // beside the middle of the grid
    }
}

void Quatro::Deal(TCardtable &table, int32_t, TableWindow &window) const
{
    table.QuatroFull = false;
    ShuffleOrder(table, 52, kPermutation, false, 0, 1);
    for (int32_t j = 0; j < 52; ++j)
        table.AddCard(table.Rows[kDeck], table.Deck[table.Order[j]], false);
    // The marks are left to the next paint rather than drawn at once: every start lays the table out
    // and repaints the whole window right after the deal, which would draw them a second time.
    for (int32_t p : MarkPlaces(table))
        InvalidateRow(table, p, 1, window);
}

SelectResult Quatro::Select(TCardtable &table, int32_t r, TableWindow &window) const
{
    TRow &row = table.Rows[r];
    SelectResult result = kRefused; // nothing is lifted unless the removal phase allows it
    if (IsFree(row)) {
        result = kActed;
        table.QuatroFull = false; // a click on an empty place always ends the removal phase
    }
    if (table.QuatroFull) {
        if (r <= kPlaces)
            result = kPicked;
        if (TopCard(row).Rank == kTen) { // on the deck too
            result = kActed;
            table.RemoveCards(row, 1);
            table.ClearSelection();
            DrawRow(table, r, window);
        }
    } else {
        if (IsFree(row))
            FillPlace(table, r, window);
        table.QuatroFull = GridIsFull(table);
    }
    // A click on a free place that took no card leaves no selection behind: in click-select mode the
    // next click would otherwise be taken for a drop from that place and do nothing.
    if (result == kActed)
        table.ClearSelection();
    MarkCourtPlaces(table, window);
    return result;
}

bool Quatro::Drop(TCardtable &table, int32_t t, TableWindow &) const
{
    const int32_t s = table.SourceRow;
    TRow &source = table.Rows[s];
    TRow &target = table.Rows[t];
    // Both cards leave the game; only a card can pair with a card, never with itself.
    if (t == s || !DropsOnTopCard(target) || TopCard(target).Rank + TopCard(source).Rank != kTen)
        return false;
    table.RemoveCards(target, 1);
    table.RemoveCards(source, 1);
    return true;
}

bool Quatro::IsWon(const TCardtable &table) const
{
    if (!HasQuatroRows(table))
        return false;
    for (const CourtGroup &group : kCourtGroups)
        for (int32_t p : group.Places) {
            const TRow &place = table.Rows[p];
            if (place.Count != 1 || TopCard(place).Rank != group.Rank)
                return false;
        }
    return true;
}

int64_t Quatro::UsedHeight(const Geometry &g) const { return 4 * (int64_t(g.gx) + g.H); }

void Quatro::AfterLayout(TCardtable &table) const { MarkPlaces(table); }

} // namespace tablino
