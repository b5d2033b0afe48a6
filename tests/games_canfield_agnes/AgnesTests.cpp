// Agnes: the deal, where the layout puts the nineteen rows, and the select and drop rules on prepared
// rows: runs that go round from the ace to the king, foundations from the base rank round past the
// king, an empty column only for the rank below the base, the stock dealing onto the reserve piles,
// reserve piles that are never targets, and the win.
#include "RuleFixture.h"

#include "Agnes.h"
#include "Cardset.h"
#include "CardsetWriters.h"
#include "Layout.h"
#include "Numbers.h"
#include "Rules.h"

#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

using namespace tablino;
using namespace tablino::agnes;
using namespace catest;

namespace {

constexpr int32_t kFoundation = kFirstFoundationRow; // foundations 2..5; row 2 holds the base card
constexpr int32_t kColumn = kFirstColumn;            // columns 6..12
constexpr int32_t kPile = kFirstReserve;             // reserve piles 13..19

// Passes the game's name to the shared rule fixture; the tests below work on its table_ through
// Put, Select, Drop, ExpectDrop and CheckWin.
class AgnesRules : public RuleFixture {
protected:
    AgnesRules() : RuleFixture("AGNES") {}
};

TEST_F(AgnesRules, DealLaysTheBaseCardOneToSevenCardsPerColumnOneCardPerPileAndTheStock)
{
    FixedClock clock(1); // the shuffle seeded from the clock: Order begins 2, 45, 11, 15, 35, 17, 9, 20, 23, 5
    Deal(table_, "AGNES");
    EXPECT_EQ(table_.GamePlayed, QStringLiteral("AGNES"));
    EXPECT_EQ(table_.FanPercent, 11);
    EXPECT_EQ(table_.GapPercent, 4);
    ASSERT_EQ(table_.RowCount, 19);
    for (int32_t r = 1; r <= 19; ++r) {
        // Row 1 is the stock, the only row outside 2..19, so it is checked first. Rows 2..5 are
        // foundations of kinds 4..7, so row 3, for example, expects kind 5. Rows 6..12 are tableau
        // columns and rows 13..19 are reserve piles of the cell kind.
        const int32_t kind = r == kStock ? kStockRow : r <= 5 ? r + 2 : r <= 12 ? kTableauRow : kCellRow;
        EXPECT_EQ(table_.Rows[r].Kind, kind) << "row " << r;
    }

    // Each column filled before the next.
    ExpectRows({{kFoundation, "AD"}, {kColumn, "QC"}, {kColumn + 1, "3H 4H"}, {kColumn + 2, "9H 5C 3C"}});
    // The first eight characters cover only the bottom three of the fourth column's four cards.
    EXPECT_EQ(Cards(table_, kColumn + 3).substr(0, 8), "5S 6H 2C");
    for (int32_t r = kFoundation + 1; r <= kLastFoundationRow; ++r)
        EXPECT_EQ(table_.Rows[r].Count, 0) << "row " << r;
    // Column c + 1 holds c + 1 cards, so the seven columns take 1 + 2 + … + 7 = 28 cards, and each
    // pile takes one.
    for (int32_t c = 0; c < kColumns; ++c) {
        EXPECT_EQ(table_.Rows[kColumn + c].Count, c + 1) << "column " << c + 1;
        EXPECT_EQ(table_.Rows[kPile + c].Count, 1) << "pile " << c + 1;
    }
    // What is left for the stock is 52 − 1 base card − 28 column cards − 7 pile cards = 16.
    ASSERT_EQ(table_.Rows[kStock].Count, 16);
    // Every card is dealt face up except the stock's, which all lie face down.
    for (int32_t r = 1; r <= 19; ++r)
        for (int32_t i = 1; i <= table_.Rows[r].Count; ++i)
            EXPECT_EQ(table_.Rows[r].Cards[i].FaceDown, r == kStock) << "row " << r << " card " << i;

    // Each card number from 1 to 52 must appear exactly once across all rows, so the deal neither
    // loses nor doubles a card.
    const std::vector<int32_t> counts = CountCardNumbers(table_);
    for (int32_t n = 1; n <= 52; ++n)
        EXPECT_EQ(counts[static_cast<size_t>(n)], 1) << "card " << n;
}

TEST_F(AgnesRules, SelectLiftsRunsThatGoRoundFromTheAceToTheKing)
{
    // s is the position of the lifted card in its row, counted from 1 at the bottom. A case with
    // no rows uses 0 for the empty row.
    struct Case {
        const char *name;
        RowCards rows;
        int32_t row, s;
        SelectResult expected;
    };
    // A run may wrap only one way, from an ace up to a king lying on it, so "KH AS" is refused.
    // Foundation cards are never lifted, while a pile's top card is. The stock answers kActed even
    // when empty, because a click there deals.
    const std::vector<Case> cases{
        {"a run of three", {{kColumn, "2C 9H 8S 7D"}}, kColumn, 2, kPicked},
        {"the top card alone", {{kColumn, "2C 9H"}}, kColumn, 2, kPicked},
        {"a run through the ace to the king, lifted whole", {{kColumn, "5D 2H AS KH QS"}}, kColumn, 2, kPicked},
        {"the same run lifted from its first card", {{kColumn, "2H AS KH QS"}}, kColumn, 1, kPicked},
        {"a king below an ace is no run", {{kColumn, "KH AS"}}, kColumn, 1, kRefused},
        {"two cards of one colour", {{kColumn, "9H 8D"}}, kColumn, 1, kRefused},
        {"a gap in rank", {{kColumn, "9H 7S"}}, kColumn, 1, kRefused},
        {"a card out of order deep in the run", {{kColumn, "9H 8S 8C 7D"}}, kColumn, 1, kRefused},
        {"a reserve pile's top card", {{kPile, "4C 9D"}}, kPile, 2, kPicked},
        {"a foundation's top card", {{kFoundation, "5H 6H"}}, kFoundation, 2, kRefused},
        {"an empty column", {}, kColumn, 0, kRefused},
        {"the stock deals rather than lifts", {{kStock, "-4C"}}, kStock, 1, kActed},
        {"the empty stock deals nothing and is no fault", {}, kStock, 0, kActed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The empty-row cases list no rows, so they rely on Put leaving every unlisted row empty
        // between cases.
        Put(c.rows);
        EXPECT_EQ(Select(c.row, c.s), c.expected);
    }
}

TEST_F(AgnesRules, TheStockDealsOntoTheSevenPilesSevenSevenAndTwoCards)
{
    // No FixedClock here, so the stock is read back from the deal rather than expected as fixed
    // cards.
    Deal(table_, "AGNES");
    // The stock's cards, bottom first, as they will lie face up.
    std::vector<std::string> stock;
    // Cards lists a row bottom first, marking face-down cards with a leading '-'. Since every
    // stock card is face down, substr(1) strips that mark.
    std::istringstream words(Cards(table_, kStock));
    for (std::string word; words >> word;)
        stock.push_back(word.substr(1));
    ASSERT_EQ(stock.size(), 16u);
    std::vector<std::string> piles;
    for (int32_t p = 0; p < kColumns; ++p)
        piles.push_back(Cards(table_, kPile + p));

    // next counts down from 16, so the first card dealt is stock[15], the top, and it goes onto
    // pile 1.
    size_t next = stock.size(); // the stock's top card goes first, onto the first pile
    for (int32_t click = 1; click <= 3; ++click) {
        SCOPED_TRACE(click);
        // The 16 stock cards go out as 7 + 7 + 2. The third click reaches only piles 1 and 2.
        const int32_t dealt = click < 3 ? 7 : 2;
        EXPECT_EQ(Select(kStock, table_.Rows[kStock].Count), kActed);
        EXPECT_EQ(table_.SourceRow, 0) << "the click leaves no selection behind";
        for (int32_t p = 0; p < kColumns; ++p) {
            // Only the piles this click reaches gain a card; the rest must stay as they were.
            if (p < dealt)
                piles[static_cast<size_t>(p)] += " " + stock[--next];
            EXPECT_EQ(Cards(table_, kPile + p), piles[static_cast<size_t>(p)]) << "pile " << p + 1;
        }
        // After each click the stock holds 9, 2, then 0 cards.
        EXPECT_EQ(table_.Rows[kStock].Count, 16 - (click < 3 ? 7 * click : 16));
    }
    // Agnes never turns the waste back, so a click on the empty stock still returns kActed but
    // leaves every pile unchanged.
    EXPECT_EQ(Select(kStock, 0), kActed);
    for (int32_t p = 0; p < kColumns; ++p)
        EXPECT_EQ(Cards(table_, kPile + p), piles[static_cast<size_t>(p)]) << "a fourth click deals nothing";
}

TEST_F(AgnesRules, DropRuleTableWithBaseRankFive)
{
    const char *const base = "5H"; // on row 2
    // With a five as base, a foundation climbs 5, 6 … K, then A … 4, and an empty column takes
    // only a four. The sixth field is −1, except in the "beside" cases, where it names a card
    // under the top; those drops are refused. Only a moved run's first card is checked against a
    // foundation, so 6H 5S goes up whole.
    const std::vector<DropCase> cases{
        // Foundations: up by suit from the 5, the king followed by the ace.
        {"an empty foundation takes a five of another suit", {{kFoundation, base}, {kColumn, "9D 5S"}}, kColumn, 2,
         kFoundation + 1, -1, true, {{kColumn, "9D"}, {kFoundation + 1, "5S"}}},
        {"an empty foundation refuses a six", {{kFoundation, base}, {kColumn, "6S"}}, kColumn, 1, kFoundation + 1,
         -1, false, {{kColumn, "6S"}, {kFoundation + 1, ""}}},
        {"an empty foundation refuses an ace", {{kFoundation, base}, {kColumn, "AS"}}, kColumn, 1, kFoundation + 1,
         -1, false, {{kColumn, "AS"}, {kFoundation + 1, ""}}},
        {"the six of its suit on the five", {{kFoundation, base}, {kPile, "6H"}}, kPile, 1, kFoundation, -1, true,
         {{kPile, ""}, {kFoundation, "5H 6H"}}},
        {"the ace of its suit on the king", {{kFoundation, "5H 6H 7H 8H 9H TH JH QH KH"}, {kColumn, "AH"}}, kColumn,
         1, kFoundation, -1, true, {{kColumn, ""}, {kFoundation, "5H 6H 7H 8H 9H TH JH QH KH AH"}}},
        {"the two on the ace", {{kFoundation, "5H 6H 7H 8H 9H TH JH QH KH AH"}, {kPile, "2H"}}, kPile, 1, kFoundation,
         -1, true, {{kFoundation, "5H 6H 7H 8H 9H TH JH QH KH AH 2H"}}},
        {"a two on the king refused", {{kFoundation, "5H 6H 7H 8H 9H TH JH QH KH"}, {kColumn, "2H"}}, kColumn, 1,
         kFoundation, -1, false, {{kColumn, "2H"}}},
        {"another suit on a foundation refused", {{kFoundation, base}, {kColumn, "6D"}}, kColumn, 1, kFoundation, -1,
         false, {{kColumn, "6D"}, {kFoundation, "5H"}}},
        {"a run whose lowest card fits goes onto a foundation whole", {{kFoundation, base}, {kColumn, "6H 5S"}},
         kColumn, 1, kFoundation, -1, true, {{kColumn, ""}, {kFoundation, "5H 6H 5S"}}},

        // An empty column takes only the rank below the base.
        {"an empty column takes a four", {{kFoundation, base}, {kPile, "4C"}}, kPile, 1, kColumn, -1, true,
         {{kPile, ""}, {kColumn, "4C"}}},
        {"an empty column takes a run from a four", {{kFoundation, base}, {kColumn + 1, "9H 4D 3S"}}, kColumn + 1, 2,
         kColumn, -1, true, {{kColumn + 1, "9H"}, {kColumn, "4D 3S"}}},
        {"an empty column refuses a three", {{kFoundation, base}, {kPile, "3C"}}, kPile, 1, kColumn, -1, false,
         {{kPile, "3C"}, {kColumn, ""}}},
        {"an empty column refuses a five", {{kFoundation, base}, {kPile, "5C"}}, kPile, 1, kColumn, -1, false,
         {{kPile, "5C"}, {kColumn, ""}}},
        {"an empty column refuses a king", {{kFoundation, base}, {kPile, "KC"}}, kPile, 1, kColumn, -1, false,
         {{kPile, "KC"}, {kColumn, ""}}},

        // Columns: down in alternating colours, a king on an ace.
        {"a king on an ace of the other colour", {{kFoundation, base}, {kColumn, "AD"}, {kPile, "KS"}}, kPile, 1,
         kColumn, -1, true, {{kColumn, "AD KS"}}},
        {"a king on an ace of the same colour refused", {{kFoundation, base}, {kColumn, "AD"}, {kPile, "KH"}}, kPile,
         1, kColumn, -1, false, {{kColumn, "AD"}, {kPile, "KH"}}},
        {"an ace on a two of the other colour", {{kFoundation, base}, {kColumn, "2D"}, {kPile, "AS"}}, kPile, 1,
         kColumn, -1, true, {{kColumn, "2D AS"}}},
        {"a run through the ace to the king onto a fitting card",
         {{kFoundation, base}, {kColumn, "7C 2H AS KH QS"}, {kColumn + 1, "3C"}}, kColumn, 2, kColumn + 1, -1, true,
         {{kColumn, "7C"}, {kColumn + 1, "3C 2H AS KH QS"}}},
        {"a run onto a card of its own colour refused", {{kFoundation, base}, {kColumn, "8S 7D"}, {kColumn + 1, "9C"}},
         kColumn, 1, kColumn + 1, -1, false, {{kColumn, "8S 7D"}, {kColumn + 1, "9C"}}},
        {"a drop beside a column's top card refused", {{kFoundation, base}, {kColumn, "7D 6C"}, {kPile, "5H"}}, kPile,
         1, kColumn, 1, false, {{kColumn, "7D 6C"}, {kPile, "5H"}}},

        // Never a target, and never what the select rule refused.
        {"a fitting card onto a reserve pile refused", {{kFoundation, base}, {kPile, "5C"}, {kColumn, "4H"}},
         kColumn, 1, kPile, -1, false, {{kPile, "5C"}, {kColumn, "4H"}}},
        {"a card onto an empty reserve pile refused", {{kFoundation, base}, {kColumn, "4H"}}, kColumn, 1, kPile + 6,
         -1, false, {{kPile + 6, ""}, {kColumn, "4H"}}},
        {"a card onto the stock refused", {{kFoundation, base}, {kColumn, "4H"}}, kColumn, 1, kStock, -1, false,
         {{kStock, ""}, {kColumn, "4H"}}},
        {"a refused pick of a broken run moves nothing", {{kFoundation, base}, {kColumn, "4H 4S"}}, kColumn, 1,
         kColumn + 1, -1, false, {{kColumn, "4H 4S"}, {kColumn + 1, ""}}},
        {"a foundation card left selected stays home", {{kFoundation, "5H 6H"}, {kColumn, "7S"}}, kFoundation, 2,
         kColumn, -1, false, {{kFoundation, "5H 6H"}, {kColumn, "7S"}}},
    };
    for (const DropCase &c : cases)
        ExpectDrop(c);
}

TEST_F(AgnesRules, WithAnAceForBaseAnEmptyColumnTakesOnlyAKing)
{
    // The rank below an ace wraps round to the king. Targets in columns 4 and 5 show the rule
    // holds for any empty column, not just the first.
    const std::vector<DropCase> cases{
        {"a king", {{kFoundation, "AD"}, {kPile, "KC"}}, kPile, 1, kColumn + 3, -1, true, {{kColumn + 3, "KC"}}},
        {"a king with its run", {{kFoundation, "AD"}, {kColumn, "KC QH JS"}}, kColumn, 1, kColumn + 4, -1, true,
         {{kColumn, ""}, {kColumn + 4, "KC QH JS"}}},
        {"a queen refused", {{kFoundation, "AD"}, {kPile, "QC"}}, kPile, 1, kColumn, -1, false, {{kColumn, ""}}},
        {"an ace refused", {{kFoundation, "AD"}, {kPile, "AC"}}, kPile, 1, kColumn, -1, false,
         {{kColumn, ""}, {kPile, "AC"}}},
        {"an empty foundation takes an ace", {{kFoundation, "AD"}, {kPile, "AC"}}, kPile, 1, kFoundation + 3, -1, true,
         {{kFoundation + 3, "AC"}}},
    };
    for (const DropCase &c : cases)
        ExpectDrop(c);
}

TEST_F(AgnesRules, WonOnceStockPilesAndColumnsAreEmpty)
{
    // With cards only on foundations and every stock, pile and column row empty, the game counts
    // as won.
    Put({{kFoundation, "5H 6H"}});
    EXPECT_TRUE(CheckWin(table_, window_));
    // A single card, even a face-down one, on the stock, on the first or last column, or on the
    // first or last pile prevents the win.
    for (int32_t r : {kStock, kColumn, kLastColumn, kPile, kLastReserve}) {
        SCOPED_TRACE(r);
        Put({{kFoundation, "5H 6H"}, {r, "-7H"}});
        EXPECT_FALSE(CheckWin(table_, window_));
    }
    // Only the first CheckWin scores; the five refused checks add nothing, leaving one win.
    EXPECT_EQ(Wins(), 1);

    Put({{kFoundation, "5H 6H"}, {kPile + 3, "7H"}});
    // The drop that empties the last pile wins by itself, without a separate CheckWin call,
    // raising the count to 2.
    EXPECT_TRUE(Drop(kPile + 3, 1, kFoundation));
    EXPECT_EQ(Wins(), 2);
    EXPECT_FALSE(table_.AutoFinishAvailable);
}

// With a cardset cut and the window fitted: where the layout and the deal put the nineteen rows.
TEST(AgnesLayout, StockAndFoundationsOnTopSevenColumnsAndSevenPilesBelow)
{
    // The directory and the cardset written into it are removed when folder goes out of scope at
    // the end of the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cards.dvp"));
    ASSERT_TRUE(writers::writeFile(path.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, path));
    // The 1000 × 800 window less the 20-pixel status bar leaves 780 pixels of height for the
    // table.
    HeadlessWindow window(QSize(1000, 800));
    constexpr int32_t kStatusBar = 20;

    Deal(table, "AGNES");
    LayoutTable(table, kStatusBar, window);
    // Height units 18f + 2g + 310 decide: 780 / (5.16 × 130) gives 116 %.
    EXPECT_EQ(table.CardWidth, 102);
    // 88 × 130 scaled by 116 % is 102.08 × 150.8, kept as 102 and 150.
    EXPECT_EQ(table.CardHeight, 150);
    const Geometry g = GeometryOf(table);
    // Seven card pitches, one per column, are centred across the 1000-pixel width.
    EXPECT_EQ(table.OriginX, Nearest((1000 - 7.0 * g.P) / 2));
    // The height is centred on the 780 pixels: one gap, 18 fan steps and three card heights,
    // namely the top row, a full column's last card and the pile row.
    EXPECT_EQ(table.OriginY, Nearest((800 - kStatusBar - (g.gy + 18.0 * g.F + 3 * g.H)) / 2));

    // Defined once so the same placement is checked after the layout and again after a second
    // deal.
    auto expectPlaced = [&](const TCardtable &t) {
        // Columns start one card height plus one vertical gap below the stock and foundation row.
        const int32_t columnsY = g.Y0 + g.H + g.gy;
        for (int32_t i = 1; i <= 19; ++i) {
            SCOPED_TRACE(i);
            const TRow &row = t.Rows[i];
            int32_t x, y, dy = 0;
            if (i == 1) {
                x = g.X0, y = g.Y0;
            } else if (i <= 5) {
                x = g.X0 + (i + 1) * g.P, y = g.Y0; // above columns 4 to 7
            } else if (i <= 12) {
                x = g.X0 + (i - 6) * g.P, y = columnsY, dy = g.F;
            } else {
                // Piles sit below room for a column of 19 cards, that is 18 fan steps and a card
                // height, plus one more gap.
                x = g.X0 + (i - 13) * g.P, y = g.gy + columnsY + 18 * g.F + g.H;
            }
            EXPECT_EQ(row.X, x);
            EXPECT_EQ(row.Y, y);
            EXPECT_EQ(row.DX, 0);
            EXPECT_EQ(row.DY, dy);
        }
        // Everything inside the table, and nineteen cards of a column clear of the piles.
        EXPECT_GE(t.Rows[1].X, 0);
        EXPECT_LE(t.Rows[5].X + g.W, 1000);
        EXPECT_GE(t.Rows[1].Y, 0);
        EXPECT_LE(t.Rows[19].Y + g.H, 800 - kStatusBar);
        // A column fanned to 19 cards must end above the pile row so the two never overlap.
        EXPECT_LT(t.Rows[6].Y + 18 * g.F + g.H, t.Rows[13].Y);
    };
    expectPlaced(table);
    Deal(table, "AGNES"); // the deal places its rows with the same formulas
    expectPlaced(table);
}

} // namespace
