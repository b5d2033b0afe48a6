// Canfield: the deal, where the layout puts the eleven rows, and the select and drop rules on
// prepared rows: foundations from the base rank round past the king, columns down round from the ace to
// the king and moved only whole, the reserve refilling an emptied column, the stock gone through
// without end, and the win.
#include "RuleFixture.h"

#include "Canfield.h"
#include "Cardset.h"
#include "CardsetWriters.h"
#include "Layout.h"
#include "Numbers.h"
#include "Rules.h"

#include <QTemporaryDir>

using namespace tablino;
using namespace tablino::canfield;
using namespace catest;

namespace {

constexpr int32_t kColumn = kFirstColumn;           // columns 4..7
constexpr int32_t kFoundation = kFirstFoundationRow; // foundations 8..11; row 8 holds the base card

class CanfieldRules : public RuleFixture {
protected:
    // Passes the game's name to the shared rule fixture used by every test below.
    CanfieldRules() : RuleFixture("CANFIELD") {}
};

TEST_F(CanfieldRules, DealLaysFourColumnsTheBaseCardAThirteenCardReserveAndTheStock)
{
    FixedClock clock(1); // the shuffle seeded from the clock: Order begins 2, 45, 11, 15, 35, 17, 9, 20, 23, 5
    Deal(table_, "CANFIELD");
    EXPECT_EQ(table_.GamePlayed, QStringLiteral("CANFIELD"));
    EXPECT_EQ(table_.FanPercent, 11);
    EXPECT_EQ(table_.GapPercent, 4);
    ASSERT_EQ(table_.RowCount, 11);
    // Row 3, the reserve, has the cell kind. The four columns, rows 4..7, have kind 0, and
    // foundations 8..11 take kinds 4..7, the same kinds as Agnes's foundations.
    const std::vector<int32_t> kinds{kStockRow, kWasteRow, kCellRow, 0, 0, 0, 0, 4, 5, 6, 7};
    for (int32_t r = 1; r <= 11; ++r)
        EXPECT_EQ(table_.Rows[r].Kind, kinds[static_cast<size_t>(r - 1)]) << "row " << r;

    // Each column gets one card, row 8 gets the base card, and the waste and the other three
    // foundations start empty.
    ExpectRows({{kColumn, "AD"}, {kColumn + 1, "QC"}, {kColumn + 2, "3H"}, {kColumn + 3, "4H"}, {kFoundation, "9H"},
                {kWaste, ""}, {kFoundation + 1, ""}, {kFoundation + 2, ""}, {kFoundation + 3, ""}});
    const TRow &reserve = table_.Rows[kReserve];
    ASSERT_EQ(reserve.Count, 13);
    // Fifteen characters cover the reserve's four bottom cards, each marked '-' for face down.
    EXPECT_EQ(Cards(table_, kReserve).substr(0, 15), "-5C -3C -5S -6H") << "Order[5] on is the reserve's bottom";
    // Only the reserve's thirteenth card, its top, lies face up.
    for (int32_t i = 1; i <= 13; ++i)
        EXPECT_EQ(reserve.Cards[i].FaceDown, i < 13) << "reserve card " << i;
    const TRow &stock = table_.Rows[kStock];
    // The stock holds what is left: 52 − 4 column cards − 1 base card − 13 reserve cards = 34.
    ASSERT_EQ(stock.Count, 34);
    for (int32_t i = 1; i <= 34; ++i)
        EXPECT_TRUE(stock.Cards[i].FaceDown) << "stock card " << i;

    const std::vector<int32_t> counts = CountCardNumbers(table_);
    for (int32_t n = 1; n <= 52; ++n)
        EXPECT_EQ(counts[static_cast<size_t>(n)], 1) << "card " << n;
}

TEST_F(CanfieldRules, SelectLiftsAColumnWholeOrItsTopCardAndTheStockDeals)
{
    struct Case {
        const char *name;
        RowCards rows;
        int32_t row, s;
        SelectResult expected;
    };
    // A column or a foundation lifts only from its bottom card or its top card; any card between
    // is refused. The reserve lifts only its face-up top. The empty stock still acts when the
    // waste has cards to take back.
    const std::vector<Case> cases{
        {"a column from its first card", {{kColumn, "9H 8S 7D"}}, kColumn, 1, kPicked},
        {"a column's top card alone", {{kColumn, "9H 8S 7D"}}, kColumn, 3, kPicked},
        {"a column from the middle", {{kColumn, "9H 8S 7D"}}, kColumn, 2, kRefused},
        {"a foundation's top card", {{kFoundation, "QH KH AH"}}, kFoundation, 3, kPicked},
        {"a whole foundation", {{kFoundation, "QH KH AH"}}, kFoundation, 1, kPicked},
        {"a foundation from the middle", {{kFoundation, "QH KH AH"}}, kFoundation, 2, kRefused},
        {"the waste's top card", {{kWaste, "4C 9D"}}, kWaste, 2, kPicked},
        {"the reserve's top card", {{kReserve, "-4C -2S 9D"}}, kReserve, 3, kPicked},
        {"a face-down reserve card", {{kReserve, "-4C -2S 9D"}}, kReserve, 2, kRefused},
        {"an empty column", {}, kColumn, 0, kRefused},
        {"the stock deals rather than lifts", {{kStock, "-4C -2S"}}, kStock, 2, kActed},
        {"the empty stock refills rather than refuses", {{kWaste, "4C"}}, kStock, 0, kActed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.rows);
        EXPECT_EQ(Select(c.row, c.s), c.expected);
    }
}

TEST_F(CanfieldRules, TheStockDealsOneCardAtATimeAndIsGoneThroughWithoutEnd)
{
    Put({{kStock, "-4C -2S -9D"}});
    for (int32_t pass = 1; pass <= 4; ++pass) {
        SCOPED_TRACE(pass);
        // The stock's top card is position 3. It moves face up onto the waste.
        EXPECT_EQ(Select(kStock, 3), kActed);
        ExpectRows({{kStock, "-4C -2S"}, {kWaste, "9D"}});
        EXPECT_EQ(table_.SourceRow, 0) << "the click leaves no selection behind";
        EXPECT_EQ(Select(kStock, 2), kActed);
        EXPECT_EQ(Select(kStock, 1), kActed);
        // The waste now lies in reverse of the stock: 9D, dealt first, at the bottom.
        ExpectRows({{kStock, ""}, {kWaste, "9D 2S 4C"}});
        EXPECT_EQ(Select(kStock, 0), kActed); // the empty stock takes the waste back, in its order
        // The stock comes back as it began, all face down, so the four passes show the stock can
        // be gone through again and again.
        ExpectRows({{kStock, "-4C -2S -9D"}, {kWaste, ""}});
    }
}

TEST_F(CanfieldRules, DropRuleTable)
{
    // Base rank queen unless a case says otherwise: row 8 starts with the queen of hearts. The reserve
    // is empty, so an emptied column stays empty.
    const std::vector<DropCase> cases{
        // Foundations: up by suit from the base rank, round from the king to the ace.
        {"an empty foundation takes a queen of another suit", {{kFoundation, "QH"}, {kColumn, "QS"}}, kColumn, 1,
         kFoundation + 1, -1, true, {{kColumn, ""}, {kFoundation + 1, "QS"}}},
        {"an empty foundation refuses an ace", {{kFoundation, "QH"}, {kColumn, "AS"}}, kColumn, 1, kFoundation + 1,
         -1, false, {{kColumn, "AS"}, {kFoundation + 1, ""}}},
        {"an empty foundation refuses a king", {{kFoundation, "QH"}, {kColumn, "KS"}}, kColumn, 1, kFoundation + 1,
         -1, false, {{kColumn, "KS"}, {kFoundation + 1, ""}}},
        {"the king of its suit on the queen", {{kFoundation, "QH"}, {kWaste, "KH"}}, kWaste, 1, kFoundation, -1,
         true, {{kWaste, ""}, {kFoundation, "QH KH"}}},
        {"the ace of its suit on the king", {{kFoundation, "QH KH"}, {kWaste, "AH"}}, kWaste, 1, kFoundation, -1,
         true, {{kWaste, ""}, {kFoundation, "QH KH AH"}}},
        {"the two of its suit on the ace", {{kFoundation, "QH KH AH"}, {kWaste, "5C 2H"}}, kWaste, 2, kFoundation,
         -1, true, {{kWaste, "5C"}, {kFoundation, "QH KH AH 2H"}}},
        {"the jack ends a foundation", {{kFoundation, "QH KH AH 2H 3H 4H 5H 6H 7H 8H 9H TH"}, {kWaste, "JH"}},
         kWaste, 1, kFoundation, -1, true, {{kFoundation, "QH KH AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH"}}},
        {"a king of another suit on the queen refused", {{kFoundation, "QH"}, {kColumn, "KD"}}, kColumn, 1,
         kFoundation, -1, false, {{kColumn, "KD"}, {kFoundation, "QH"}}},
        {"two ranks up refused", {{kFoundation, "QH"}, {kColumn, "AH"}}, kColumn, 1, kFoundation, -1, false,
         {{kColumn, "AH"}, {kFoundation, "QH"}}},
        {"a drop beside a foundation's top card refused", {{kFoundation, "QH KH"}, {kWaste, "AH"}}, kWaste, 1,
         kFoundation, 1, false, {{kWaste, "AH"}, {kFoundation, "QH KH"}}},
        {"a whole column whose lowest card fits goes onto a foundation whole",
         {{kFoundation, "QH"}, {kFoundation + 1, "4S"}, {kColumn, "5S 4H"}}, kColumn, 1, kFoundation + 1, -1, true,
         {{kColumn, ""}, {kFoundation + 1, "4S 5S 4H"}}},

        // Columns: down in alternating colours, a king on an ace; onto a card only whole.
        {"a king on an ace of the other colour", {{kColumn, "AH"}, {kWaste, "KS"}}, kWaste, 1, kColumn, -1, true,
         {{kWaste, ""}, {kColumn, "AH KS"}}},
        {"a king on an ace of the same colour refused", {{kColumn, "AH"}, {kWaste, "KD"}}, kWaste, 1, kColumn, -1,
         false, {{kWaste, "KD"}, {kColumn, "AH"}}},
        {"an ace on a king refused", {{kColumn, "KS"}, {kWaste, "AH"}}, kWaste, 1, kColumn, -1, false,
         {{kWaste, "AH"}, {kColumn, "KS"}}},
        {"a five on a six of the other colour", {{kColumn, "6D"}, {kWaste, "5C"}}, kWaste, 1, kColumn, -1, true,
         {{kColumn, "6D 5C"}}},
        {"a five on a six of the same colour refused", {{kColumn, "6S"}, {kWaste, "5C"}}, kWaste, 1, kColumn, -1,
         false, {{kColumn, "6S"}, {kWaste, "5C"}}},
        {"a whole column onto a fitting card", {{kColumn, "9H 8S"}, {kColumn + 1, "TC"}}, kColumn, 1, kColumn + 1,
         -1, true, {{kColumn, ""}, {kColumn + 1, "TC 9H 8S"}}},
        {"a column's lone top card onto another column refused", {{kColumn, "9H 8S"}, {kColumn + 1, "9D"}}, kColumn,
         2, kColumn + 1, -1, false, {{kColumn, "9H 8S"}, {kColumn + 1, "9D"}}},
        {"a column's lone top card onto a foundation", {{kFoundation, "7S"}, {kColumn, "9H 8S"}}, kColumn, 2,
         kFoundation, -1, true, {{kColumn, "9H"}, {kFoundation, "7S 8S"}}},
        {"a column's lone top card into an empty column", {{kColumn, "9H 8S"}}, kColumn, 2, kColumn + 1, -1, true,
         {{kColumn, "9H"}, {kColumn + 1, "8S"}}},
        {"a column of two into an empty column refused", {{kColumn, "9H 8S"}}, kColumn, 1, kColumn + 1, -1, false,
         {{kColumn, "9H 8S"}, {kColumn + 1, ""}}},
        {"a drop beside a column's top card refused", {{kColumn, "7D 6C"}, {kWaste, "5H"}}, kWaste, 1, kColumn, 1,
         false, {{kWaste, "5H"}, {kColumn, "7D 6C"}}},
        {"the reserve's top card onto a column turns up the next one",
         {{kReserve, "-2C -4D 5S"}, {kColumn, "6H"}}, kReserve, 3, kColumn, -1, true,
         {{kReserve, "-2C 4D"}, {kColumn, "6H 5S"}}},
        {"the reserve's top card onto a foundation turns up the next one",
         {{kReserve, "-2C -4D KH"}, {kFoundation, "QH"}}, kReserve, 3, kFoundation, -1, true,
         {{kReserve, "-2C 4D"}, {kFoundation, "QH KH"}}},
        {"a foundation's only card back onto a fitting column", {{kFoundation, "QH"}, {kColumn, "KS"}}, kFoundation,
         1, kColumn, -1, true, {{kFoundation, ""}, {kColumn, "KS QH"}}},
        {"a foundation's top card onto a column refused while cards lie below it",
         {{kFoundation, "QH KH"}, {kColumn, "AS"}}, kFoundation, 2, kColumn, -1, false,
         {{kFoundation, "QH KH"}, {kColumn, "AS"}}},
        {"a foundation's top card into an empty column", {{kFoundation, "QH KH"}}, kFoundation, 2, kColumn, -1, true,
         {{kFoundation, "QH"}, {kColumn, "KH"}}},

        // Never a target, and never what the select rule refused.
        {"nothing goes onto the reserve", {{kReserve, "6H"}, {kColumn, "5S"}}, kColumn, 1, kReserve, -1, false,
         {{kReserve, "6H"}, {kColumn, "5S"}}},
        {"nothing goes onto the waste", {{kWaste, "6H"}, {kColumn, "5S"}}, kColumn, 1, kWaste, -1, false,
         {{kWaste, "6H"}, {kColumn, "5S"}}},
        {"nothing goes onto the stock", {{kColumn, "5S"}}, kColumn, 1, kStock, -1, false, {{kStock, ""}}},
        {"a refused pick from the middle of a column moves nothing",
         {{kFoundation, "QH"}, {kFoundation + 1, "7S"}, {kColumn, "9H 8S 7D"}}, kColumn, 2, kFoundation + 1, -1,
         false, {{kColumn, "9H 8S 7D"}, {kFoundation + 1, "7S"}}},
        {"a stock card left selected moves nothing", {{kFoundation, "QH"}, {kStock, "-KH"}}, kStock, 1, kFoundation,
         -1, false, {{kStock, "-KH"}, {kFoundation, "QH"}}},
    };
    for (const DropCase &c : cases)
        ExpectDrop(c);
}

TEST_F(CanfieldRules, AnEmptiedColumnIsRefilledFromTheReserveAtOnce)
{
    // An emptied column at once takes the reserve's top card, and the card under that turns face
    // up. A column that keeps any card leaves the reserve untouched.
    const std::vector<DropCase> cases{
        {"its last card onto a foundation", {{kFoundation, "AH"}, {kReserve, "-3C -4D 5S"}, {kColumn, "AS"}},
         kColumn, 1, kFoundation + 1, -1, true, {{kFoundation + 1, "AS"}, {kColumn, "5S"}, {kReserve, "-3C 4D"}}},
        {"the whole column onto another column",
         {{kFoundation, "AH"}, {kReserve, "-3C -4D 5S"}, {kColumn + 2, "9H 8S"}, {kColumn + 3, "TS"}}, kColumn + 2,
         1, kColumn + 3, -1, true, {{kColumn + 3, "TS 9H 8S"}, {kColumn + 2, "5S"}, {kReserve, "-3C 4D"}}},
        {"with the reserve's last card", {{kFoundation, "AH"}, {kReserve, "5S"}, {kColumn, "AS"}}, kColumn, 1,
         kFoundation + 1, -1, true, {{kColumn, "5S"}, {kReserve, ""}}},
        {"a column that keeps cards is not refilled", {{kFoundation, "AH"}, {kReserve, "-3C 5S"}, {kColumn, "9D AS"}},
         kColumn, 2, kFoundation + 1, -1, true, {{kColumn, "9D"}, {kReserve, "-3C 5S"}}},
    };
    for (const DropCase &c : cases)
        ExpectDrop(c);

    // Once the reserve is empty an emptied column stays empty, and takes any single card.
    Put({{kFoundation, "AH"}, {kColumn, "AS"}, {kWaste, "7D"}});
    // With the reserve empty, the column emptied by this drop stays empty.
    EXPECT_TRUE(Drop(kColumn, 1, kFoundation + 1));
    ExpectRows({{kColumn, ""}});
    // The empty column then takes a single card from the waste.
    EXPECT_TRUE(Drop(kWaste, 1, kColumn));
    ExpectRows({{kColumn, "7D"}, {kWaste, ""}});
}

TEST_F(CanfieldRules, TheBaseRankOutlivesAnEmptiedFirstFoundation)
{
    // The base card itself played into an empty column: an empty foundation still takes only its rank.
    Put({{kFoundation, "5H"}});
    // The base card leaves the foundation for the empty column.
    ASSERT_TRUE(Drop(kFoundation, 1, kColumn));
    Put({{kColumn, "6C"}, {kColumn + 1, "5C"}});
    // The rank an empty foundation accepts is still five after the base card has gone: 6C is
    // refused and 5C accepted.
    EXPECT_FALSE(Drop(kColumn, 1, kFoundation + 2));
    EXPECT_TRUE(Drop(kColumn + 1, 1, kFoundation + 2));

    // A position put back with the first foundation empty: the other foundations start at the base rank,
    // whatever card the first one held before.
    Put({{kFoundation, "QH"}});
    // This Put leaves the first foundation empty and starts the second with a five. The drops that
    // follow show that the five, not the queen the first Put laid, is then the rank an empty
    // foundation takes.
    Put({{kFoundation + 1, "5S 6S"}, {kColumn, "QC"}, {kColumn + 1, "5C"}});
    EXPECT_FALSE(Drop(kColumn, 1, kFoundation));
    EXPECT_TRUE(Drop(kColumn + 1, 1, kFoundation));
    ExpectRows({{kFoundation, "5C"}});
}

TEST_F(CanfieldRules, WonOnceStockWasteReserveAndColumnsAreEmpty)
{
    // Cards on foundations alone, with stock, waste, reserve and every column empty, count as a
    // won game.
    Put({{kFoundation, "5H 6H"}});
    EXPECT_TRUE(CheckWin(table_, window_));
    // One card, even face down, on any of these rows stops the win. Only the first CheckWin
    // scores, so the count stays at one.
    for (int32_t r : {kStock, kWaste, kReserve, kColumn, kLastColumn}) {
        SCOPED_TRACE(r);
        Put({{kFoundation, "5H 6H"}, {r, "-7H"}});
        EXPECT_FALSE(CheckWin(table_, window_));
    }
    EXPECT_EQ(Wins(), 1);

    // The last card home wins at once, and "Auto finish" is never offered.
    Put({{kFoundation, "5H 6H"}, {kColumn, "7H"}});
    EXPECT_TRUE(Drop(kColumn, 1, kFoundation));
    EXPECT_EQ(Wins(), 2);
    EXPECT_FALSE(table_.AutoFinishAvailable);
}

// With a cardset cut and the window fitted: where the layout and the deal put the eleven rows.
TEST(CanfieldLayout, StockWasteAndReserveAtTheLeftColumnsAndFannedFoundationsToTheRight)
{
    // The directory and the cardset file written into it are removed when folder leaves scope.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cards.dvp"));
    ASSERT_TRUE(writers::writeFile(path.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, path));
    HeadlessWindow window(QSize(1000, 800));
    constexpr int32_t kStatusBar = 20;

    Deal(table, "CANFIELD");
    LayoutTable(table, kStatusBar, window);
    // Width units 15g + 910 decide: 1000 / (9.70 × 88) gives 117 %.
    EXPECT_EQ(table.CardWidth, 102);
    // 88 × 130 scaled by 117 % is 102.96 × 152.1, kept as 102 and 152.
    EXPECT_EQ(table.CardHeight, 152);
    const Geometry g = GeometryOf(table);
    // Both gaps are 4 % of a card side: 4 % of 102 is 4.08, giving 4, and 4 % of 152 is 6.08,
    // giving 6.
    EXPECT_EQ(g.gx, 4);
    EXPECT_EQ(g.gy, 6);
    // Nine pitches plus six extra horizontal gaps are centred across the 1000-pixel width.
    EXPECT_EQ(table.OriginX, Nearest((1000 - 9.0 * g.P - 6.0 * g.gx) / 2)) << "the extra six gaps are centred too";
    // The tallest stack, 23 fan steps plus a card height and one gap, is centred in the 780 pixels
    // left by the status bar.
    EXPECT_EQ(table.OriginY, Nearest((800 - kStatusBar - (23.0 * g.F + g.H + g.gy)) / 2));

    // Checked once after the layout and again after a second deal, so both place the rows the same
    // way.
    auto expectPlaced = [&](const TCardtable &t) {
        struct Place {
            int32_t x, y, dy;
        };
        std::vector<Place> places{
            {g.X0, g.Y0, 0}, {g.X0, g.Y0 + g.H + g.gy, 0}, {g.X0, g.Y0 + 2 * g.H + 73, 0}, // 12 × 152 × 4 % = 72.96
        };
        for (int32_t i = 4; i <= 7; ++i)
            places.push_back({g.X0 + (i - 3) * g.P + 3 * g.gx, g.Y0, g.F});
        for (int32_t i = 8; i <= 11; ++i)
            places.push_back({g.X0 + (i - 3) * g.P + 6 * g.gx, g.Y0, g.F});
        for (int32_t i = 1; i <= 11; ++i) {
            SCOPED_TRACE(i);
            const TRow &row = t.Rows[i];
            const Place &p = places[static_cast<size_t>(i - 1)];
            EXPECT_EQ(row.X, p.x);
            EXPECT_EQ(row.Y, p.y);
            EXPECT_EQ(row.DX, 0);
            EXPECT_EQ(row.DY, p.dy);
        }
        // Everything inside the table: the last foundation's right edge, thirteen cards fanned on a
        // foundation, and the reserve below the waste.
        EXPECT_LE(t.Rows[11].X + g.W, 1000);
        EXPECT_GE(t.Rows[1].X, 0);
        // Thirteen cards on a foundation, twelve fan steps plus one card height, must still end
        // above the status bar.
        EXPECT_LE(t.Rows[8].Y + 12 * g.F + g.H, 800 - kStatusBar);
        EXPECT_LE(t.Rows[kReserve].Y + g.H, 800 - kStatusBar);
        // The reserve must lie wholly below the waste, never overlapping it.
        EXPECT_GT(t.Rows[kReserve].Y, t.Rows[kWaste].Y + g.H);
    };
    expectPlaced(table);
    Deal(table, "CANFIELD"); // the deal places its rows with the same formulas
    expectPlaced(table);
}

} // namespace
