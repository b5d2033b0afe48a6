#include "Spider.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"

namespace tablino {

using namespace spider;

namespace {

constexpr int32_t kCards = 104;
constexpr int32_t kDealtCards = 54;    // onto the columns; the rest go onto the stock
constexpr int32_t kFaceDownCards = 44; // the first ones dealt: all but the top card of each column
constexpr int32_t kSuitLength = 13;
// The area asked for a repaint when a suit leaves a column: more than the thirteen cards covered.
constexpr int32_t kRemovedSuitArea = 22;

const char *const kStockMessage = "Please put at least one card on each row before dealing!";

// How the 104 cards are made of the card numbers on a level: the shuffle draws the numbers
// 1..104 / Copies, each Copies times, and number n is dealt as Deck[Multiplier × n].
struct LevelCards {
    int32_t Copies;
    int32_t Multiplier;
};

// "A": 8 copies of suit 2; "B": 4 copies of suits 1 and 2; "C": the full deck twice. A level that is
// none of them (only an edited setting gives one) deals as "A", the level a new table starts with.
LevelCards CardsOfLevel(const QString &level)
{
    if (level == QLatin1String("B"))
        return {4, 2};
    if (level == QLatin1String("C"))
        return {2, 1};
    return {8, 4};
}

// What the select rule lifts from a column: face-up cards s..Count of one suit stepping down.
bool CanLift(const TRow &row, int32_t s)
{
    return s >= 1 && s <= row.Count && !row.Cards[s].FaceDown && IsOneSuitRun(row, s, row.Count);
}

bool EveryColumnHoldsCards(const TCardtable &table)
{
    for (int32_t r = 1; r <= table.RowCount; ++r)
        if (IsColumn(table.Rows[r]) && !HoldsCards(table.Rows[r]))
            return false;
    return true;
}

// A column of exactly thirteen cards from king down to ace in one suit. A finished suit lying on
// other cards stays until it is moved whole into an empty column.
bool HoldsCompleteSuit(const TRow &row) { return row.Count == kSuitLength && IsOneSuitRun(row, 1, kSuitLength); }

} // namespace

int32_t Spider::KindOf(int32_t i) const { return i <= kColumns ? kTableauRow : kStockRow; }

void Spider::PlaceRow(TRow &row, int32_t i, const Geometry &g) const
{
    row.DX = 0;
    if (i <= kColumns) {
        row.X = g.X0 + (i - 1) * g.P;
        row.Y = g.Y0;
        row.DY = g.F;
    } else {
        row.X = g.X0; // under the first column
        row.Y = g.gy + g.Y0 + 23 * g.F + g.H;
        row.DY = 0;
    }
}

void Spider::Deal(TCardtable &table, int32_t, TableWindow &) const
{
    const LevelCards cards = CardsOfLevel(table.Level);
    ShuffleOrder(table, kCards, kNumbersMixed, false, 0, cards.Copies);
    for (int32_t k = 1; k <= kCards; ++k) {
        const TPlayingCard &card = table.Deck[cards.Multiplier * table.Order[k - 1]];
        if (k <= kDealtCards)
            table.AddCard(table.Rows[(k - 1) % kColumns + 1], card, k <= kFaceDownCards);
        else
            table.AddCard(table.Rows[kStock], card, true);
    }
}

SelectResult Spider::Select(TCardtable &table, int32_t row, TableWindow &window) const
{
    const TRow &picked = table.Rows[row];
    // An empty row lifts nothing; neither does a face-down card (the stock's top card among them).
    SelectResult result = CanLift(picked, picked.SelStart) ? kPicked : kRefused;
    if (IsStock(picked)) {
        if (EveryColumnHoldsCards(table)) {
            result = kActed;
            DealRound(table, row, 1, kColumns, window);
        } else {
            window.MessageBox(QString::fromLatin1(kStockMessage), QStringLiteral("Message"));
            result = kRefused; // the error sound follows the message
        }
    }
    return result;
}

bool Spider::Drop(TCardtable &table, int32_t row, TableWindow &window) const
{
    const int32_t from = table.SourceRow;
    TRow &source = table.Rows[from];
    TRow &target = table.Rows[row];
    const int32_t s = source.SelStart;

    // Only a run the select rule would lift from a column moves, whatever selection is left over: never
    // stock cards, never face-down ones.
    if (from == row || !IsColumn(source) || !CanLift(source, s) || !IsColumn(target))
        return false;
    // Any suit, any colour; any run starts an empty column.
    if (!IsEmpty(target) && !(DropsOnTopCard(target) && TopCard(target).Rank == source.Cards[s].Rank + 1))
        return false;

    MoveCards(table, from, row, s, window);
    if (HoldsCards(source) && source.Cards[source.Count].FaceDown) {
        source.Cards[source.Count].FaceDown = false;
        DrawRow(table, from, window);
    }
    if (HoldsCompleteSuit(target)) {
        table.RemoveCards(target, kSuitLength);
        InvalidateRow(table, row, kRemovedSuitArea, window);
        DrawRow(table, row, window);
    }
    return true;
}

int64_t Spider::UsedHeight(const Geometry &g) const { return g.gy + 23 * int64_t(g.F) + 2 * int64_t(g.H); }

} // namespace tablino
