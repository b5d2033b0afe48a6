#include "Spider.h"

#include "Moves.h"
#include "Predicates.h"
#include "Random.h"
#include "Rendering.h"
#include "Rules.h"

#include <algorithm>

namespace tablino {

namespace {

constexpr int32_t kFanPercent = 11;
constexpr int32_t kGapPercent = 4;
constexpr int32_t kDealtCards = 54;    // onto the columns; the rest go onto the stock
constexpr int32_t kFaceDownCards = 44; // the first ones dealt: all but the top card of each column
constexpr int32_t kSuitLength = 13;
// The area asked for a repaint when a suit leaves a column: more than the thirteen cards covered.
constexpr int32_t kRemovedSuitArea = 22;

void PlaceSpiderRows(TCardtable &table, const Geometry &g)
{
    const int32_t rows = std::min(table.RowCount, kSpiderStock);
    for (int32_t i = 1; i <= rows; ++i) {
        TRow &row = table.Rows[i];
        row.DX = 0;
        if (i <= kSpiderColumns) {
            row.X = g.X0 + (i - 1) * g.P;
            row.Y = g.Y0;
            row.DY = g.F;
        } else {
            row.X = g.X0; // under the first column
            row.Y = g.gy + g.Y0 + 23 * g.F + g.H;
            row.DY = 0;
        }
    }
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

SpiderCards SpiderCardsOfLevel(const QString &level)
{
    if (level == QLatin1String("B"))
        return {4, 2};
    if (level == QLatin1String("C"))
        return {2, 1};
    return {8, 4};
}

void DealSpider(TCardtable &table)
{
    table.GamePlayed = QStringLiteral("SPIDER");
    table.FanPercent = kFanPercent;
    table.GapPercent = kGapPercent;
    table.ClearTable();
    for (int32_t i = 1; i <= kSpiderStock; ++i)
        table.Rows[table.NewRow()].Kind = i <= kSpiderColumns ? kTableauRow : kStockRow;
    PlaceSpiderRows(table, GeometryOf(table));

    const SpiderCards cards = SpiderCardsOfLevel(table.Level);
    ShuffleOrder(table, kSpiderCards, kNumbersMixed, false, 0, cards.Copies);
    for (int32_t k = 1; k <= kSpiderCards; ++k) {
        const TPlayingCard &card = table.Deck[cards.Multiplier * table.Order[k - 1]];
        if (k <= kDealtCards)
            table.AddCard(table.Rows[(k - 1) % kSpiderColumns + 1], card, k <= kFaceDownCards);
        else
            table.AddCard(table.Rows[kSpiderStock], card, true);
    }
}

void Spider::Deal(TCardtable &table, int32_t, TableWindow &) const { DealSpider(table); }

int32_t Spider::Select(TCardtable &table, int32_t row, TableWindow &window) const
{
    const TRow &picked = table.Rows[row];
    // An empty row lifts nothing; neither does a face-down card (the stock's top card among them).
    int32_t result = CanLift(picked, picked.SelStart) ? kPicked : kRefused;
    if (IsStock(picked)) {
        if (EveryColumnHoldsCards(table)) {
            result = kActed;
            DealRound(table, row, 1, kSpiderColumns, window);
        } else {
            window.MessageBox(QString::fromLatin1(kSpiderStockMessage), QStringLiteral("Message"));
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

bool Spider::IsWon(const TCardtable &table) const
{
    return NoCardsInKinds(table, {kTableauRow, kStockRow, kWasteRow, kCellRow});
}

int64_t Spider::UsedHeight(const Geometry &g) const { return g.gy + 23 * int64_t(g.F) + 2 * int64_t(g.H); }

void Spider::PlaceRows(TCardtable &table, const Geometry &geometry) const { PlaceSpiderRows(table, geometry); }

std::unique_ptr<Game> MakeSpider() { return std::make_unique<Spider>(); }

} // namespace tablino
