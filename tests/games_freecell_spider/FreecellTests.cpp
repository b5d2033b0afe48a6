// Freecell: the numbered deal, the select and drop rules on plain rows, when "Auto finish" becomes
// available, finishing and winning, and where the layout puts the sixteen rows.
#include "TableFixture.h"

#include "Cardset.h"
#include "CardsetWriters.h"
#include "Freecell.h"
#include "Layout.h"
#include "Numbers.h"
#include "Random.h"
#include "Rules.h"
#include "Sounds.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace tablino;
using namespace fstest;

namespace {

constexpr int32_t kCell = freecell::kFirstCell;                // cells 1..4
constexpr int32_t kFoundation = freecell::kFirstFoundationRow; // foundations 5..8
constexpr int32_t kColumn = freecell::kFirstColumn;            // columns 9..16

// The eight columns of deal 1, bottom card first, worked out by hand from the generator.
const std::array<std::string, 8> kDealOne{
    "AD 6H 5D KH KD 2D 5H", "QC 2C TC QH KS JD 2H", "3H 7C TD 7H 8D 3S 7S", "4H AS 4C 8H TH TS 6S",
    "9H JS JH AC 9C 6D",    "5C 4S 7D 9D 3D 6C",    "3C QS 2S 8C 4D AH",    "5S JC QD 9S 8S KC",
};

// Reads columns kColumn to kColumn + 7 as card texts, so a whole deal can be compared in one
// EXPECT.
std::array<std::string, 8> ColumnsOf(const TCardtable &table)
{
    std::array<std::string, 8> columns;
    for (int32_t c = 0; c < 8; ++c)
        columns[static_cast<size_t>(c)] = Cards(table, kColumn + c);
    return columns;
}

class FreecellTest : public TableFixture {
protected:
    // Each test starts from deal 1 with every row emptied, so only the cards a test lays out are
    // on the table.
    FreecellTest()
    {
        Deal(table_, "FREECEL", 1);
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            SetCards(table_, r, "");
    }

    // Put clears nothing, so a row left out keeps its cards; that is why the tests below empty all
    // sixteen rows before they call it.
    void Put(const std::vector<std::pair<int32_t, const char *>> &rows)
    {
        for (const auto &[r, cards] : rows)
            SetCards(table_, r, cards);
    }
};

TEST_F(FreecellTest, SeedOneDealsItsNumberedGameEveryTime)
{
    // The constructor emptied the rows, so deal 1 is dealt again before it is compared.
    Deal(table_, "FREECEL", 1);
    EXPECT_EQ(ColumnsOf(table_), kDealOne);
    // The first card of each of the first four columns is the first four cards of the seeded order.
    const std::array<int32_t, 4> firstCards{2, 45, 11, 15};
    for (int32_t c = 0; c < 4; ++c)
        EXPECT_EQ(table_.Rows[kColumn + c].Cards[1].Number, firstCards[static_cast<size_t>(c)]);

    // Seed 17 must differ from seed 1, and each seed must come back unchanged after the other has
    // been dealt, so no state carries over from one deal to the next.
    Deal(table_, "FREECEL", 17);
    const std::array<std::string, 8> seventeen = ColumnsOf(table_);
    EXPECT_NE(seventeen, kDealOne);
    Deal(table_, "FREECEL", 1);
    EXPECT_EQ(ColumnsOf(table_), kDealOne) << "a deal in between changes nothing";
    Deal(table_, "FREECEL", 17);
    EXPECT_EQ(ColumnsOf(table_), seventeen);
}

TEST_F(FreecellTest, DealLaysEachCardOnceFaceUpSevenSevenSevenSevenThenSix)
{
    // Seeds of zero and below are included: whatever order they give, the layout and card counts
    // must still hold.
    for (int32_t seed : {1, 2, 17, 1000000, 0, -4}) {
        SCOPED_TRACE(seed);
        Deal(table_, "FREECEL", seed);
        EXPECT_EQ(table_.GamePlayed, QStringLiteral("FREECEL"));
        EXPECT_EQ(table_.FanPercent, 11);
        EXPECT_EQ(table_.GapPercent, 2);
        ASSERT_EQ(table_.RowCount, 16);
        for (int32_t r = 1; r <= 16; ++r) {
            const TRow &row = table_.Rows[r];
            // Rows 1 to 4 are cells, rows 5 to 8 take kind r - 1 (row 5 gets 4, row 8 gets 7), and
            // rows 9 to 16 are tableau columns.
            const int32_t kind = r <= 4 ? kCellRow : r <= 8 ? r - 1 : kTableauRow;
            EXPECT_EQ(row.Kind, kind) << "row " << r;
            // Rows 9 to 12 hold seven cards and rows 13 to 16 hold six: 4 × 7 + 4 × 6 = 52.
            EXPECT_EQ(row.Count, r <= 8 ? 0 : r <= 12 ? 7 : 6) << "row " << r;
            for (int32_t i = 1; i <= row.Count; ++i)
                EXPECT_FALSE(row.Cards[i].FaceDown) << "row " << r << " card " << i;
        }
        // Index 0 counts cards with no card number, which must be none, and each number from 1 to
        // 52 must appear exactly once.
        const std::vector<int32_t> counts = CountCardNumbers(table_);
        EXPECT_EQ(counts[0], 0);
        for (int32_t n = 1; n <= 52; ++n)
            EXPECT_EQ(counts[static_cast<size_t>(n)], 1) << "card " << n;
    }
}

TEST_F(FreecellTest, SeedZeroOrLessDealsFromTheClock)
{
    Deal(table_, "FREECEL", 17);
    const std::array<std::string, 8> seventeen = ColumnsOf(table_);
    // Seed 17's columns are taken before the FixedClock exists; while it is in scope, every seed
    // of zero or less must reproduce them.
    FixedClock clock(17);
    for (int32_t seed : {0, -1, -17}) {
        Deal(table_, "FREECEL", seed);
        EXPECT_EQ(ColumnsOf(table_), seventeen) << "seed " << seed;
    }
}

struct SelectCase {
    const char *name;
    std::vector<std::pair<int32_t, const char *>> rows;
    int32_t row, s;
    int32_t expected;
};

// A full set of cells does not cap the length of a run that can be lifted. One unordered pair
// anywhere below the pressed card refuses the lift: in 9H 8S 8C 7D the 8S 8C pair blocks a press
// on the 9H.
TEST_F(FreecellTest, SelectLiftsOrderedRunsOfAnyLength)
{
    const std::vector<SelectCase> cases{
        {"a run of five with the cells full",
         {{kCell, "2C"}, {kCell + 1, "3C"}, {kCell + 2, "4C"}, {kCell + 3, "5C"}, {kColumn, "KD 9S 8H 7C 6D 5S"}},
         kColumn, 2, kPicked},
        {"the top card alone", {{kColumn, "6S 4H"}}, kColumn, 2, kPicked},
        {"a whole ordered column", {{kColumn, "6S 5H 4C"}}, kColumn, 1, kPicked},
        {"same colour", {{kColumn, "6S 5C"}}, kColumn, 1, kRefused},
        {"a gap in rank", {{kColumn, "6S 4H"}}, kColumn, 1, kRefused},
        {"an unordered card deep in an ordered tail", {{kColumn, "9H 8S 8C 7D"}}, kColumn, 1, kRefused},
        {"a foundation card", {{kFoundation, "AH 2H"}}, kFoundation, 2, kRefused},
        {"an empty column", {}, kColumn, 0, kRefused},
        {"the top card of a cell holding a run", {{kCell, "6S 5H 4C"}}, kCell, 3, kPicked},
    };
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t r = 1; r <= 16; ++r)
            SetCards(table_, r, "");
        Put(c.rows);
        EXPECT_EQ(Select(c.row, c.s), c.expected);
    }
}

TEST_F(FreecellTest, DropRuleTable)
{
    // Beyond the usual moves, these cases pin down cells that take a whole run but only when
    // empty, any run starting an empty column, a run going home whole when its lowest card fits
    // the foundation, and a target hit anywhere but its top card (at = 1) being refused.
    const std::vector<DropCase> cases{
        {"a run of five onto a fitting column with all cells full",
         {{kCell, "2C"}, {kCell + 1, "3C"}, {kCell + 2, "4C"}, {kCell + 3, "5C"}, {kColumn, "KD 9S 8H 7C 6D 5S"},
          {kColumn + 1, "TD"}},
         kColumn, 2, kColumn + 1, -1, true, "KD", "TD 9S 8H 7C 6D 5S"},
        {"a run fills an empty cell whole", {{kColumn, "KD 6S 5H 4C"}}, kColumn, 2, kCell, -1, true, "KD",
         "6S 5H 4C"},
        {"nothing goes onto an occupied cell", {{kCell, "2C"}, {kColumn, "5H"}}, kColumn, 1, kCell, -1, false, "5H",
         "2C"},
        {"a nine starts an empty column", {{kColumn, "KD 9S"}}, kColumn, 2, kColumn + 1, -1, true, "KD", "9S"},
        {"a run starts an empty column", {{kColumn, "TD 9S 8D"}}, kColumn, 1, kColumn + 1, -1, true, "",
         "TD 9S 8D"},
        {"same colour refused", {{kColumn, "5S"}, {kColumn + 1, "6C"}}, kColumn, 1, kColumn + 1, -1, false, "5S",
         "6C"},
        {"two ranks lower refused", {{kColumn, "4H"}, {kColumn + 1, "6C"}}, kColumn, 1, kColumn + 1, -1, false, "4H",
         "6C"},
        {"a drop beside the top card refused", {{kColumn, "5H"}, {kColumn + 1, "7D 6C"}}, kColumn, 1, kColumn + 1, 1,
         false, "5H", "7D 6C"},
        {"an ace onto an empty foundation", {{kColumn, "9C AH"}}, kColumn, 2, kFoundation + 2, -1, true, "9C", "AH"},
        {"a two onto an empty foundation refused", {{kColumn, "2H"}}, kColumn, 1, kFoundation, -1, false, "2H", ""},
        {"one higher in the suit onto a foundation", {{kFoundation, "AH 2H"}, {kCell, "3H"}}, kCell, 1, kFoundation,
         -1, true, "", "AH 2H 3H"},
        {"another suit onto a foundation refused", {{kFoundation, "AH 2H"}, {kColumn, "3D"}}, kColumn, 1,
         kFoundation, -1, false, "3D", "AH 2H"},
        {"a run whose lowest card fits goes onto a foundation whole, as in Klondike",
         {{kFoundation, "AH 2H 3H 4H"}, {kColumn, "6C 5H 4S"}}, kColumn, 2, kFoundation, -1, true, "6C",
         "AH 2H 3H 4H 5H 4S"},
        {"the top card of a cell's run onto a column", {{kCell, "6S 5H 4C"}, {kColumn, "5D"}}, kCell, 3, kColumn, -1,
         true, "6S 5H", "5D 4C"},
        {"an unordered run left selected moves nowhere", {{kColumn, "5H 5S"}, {kColumn + 1, ""}}, kColumn, 1,
         kColumn + 1, -1, false, "5H 5S", ""},
        {"a foundation card left selected stays home", {{kFoundation, "AH 2H"}}, kFoundation, 2, kColumn, -1, false,
         "AH 2H", ""},
    };
    // Every case starts from sixteen empty rows. Afterwards no card may lie face down, whichever
    // way the drop went.
    for (const DropCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t r = 1; r <= 16; ++r)
            SetCards(table_, r, "");
        Put(c.rows);
        ExpectDrop(c);
        for (int32_t r = 1; r <= 16; ++r)
            for (int32_t i = 1; i <= table_.Rows[r].Count; ++i)
                EXPECT_FALSE(table_.Rows[r].Cards[i].FaceDown) << "no Freecell card ever lies face down";
    }
}

TEST_F(FreecellTest, AutoFinishBecomesAvailableOnceColumnsAndCellsAreOrderedRuns)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, const char *>> rows;
        bool available;
    };
    // After the drop of the 8H onto the 9C (column 2 onto column 3).
    const std::vector<Case> cases{
        {"ordered columns, cards left in the cells",
         {{kCell, "KS"}, {kCell + 1, "7D 6S"}, {kColumn, "QH JC"}, {kColumn + 1, "8H"}, {kColumn + 2, "TD 9C"}},
         true},
        {"one column out of order", {{kColumn, "QH 2C"}, {kColumn + 1, "8H"}, {kColumn + 2, "TD 9C"}}, false},
        {"a cell's run out of order", {{kCell, "7D 7S"}, {kColumn + 1, "8H"}, {kColumn + 2, "TD 9C"}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t r = 1; r <= 16; ++r)
            SetCards(table_, r, "");
        Put(c.rows);
        // Reset so that only the drop itself can set the flag.
        table_.AutoFinishAvailable = false;
        EXPECT_TRUE(Drop(kColumn + 1, 1, kColumn + 2));
        EXPECT_EQ(table_.AutoFinishAvailable, c.available);
    }

    // A refused drop asks too.
    for (int32_t r = 1; r <= 16; ++r)
        SetCards(table_, r, "");
    // The 5S onto the 7H is refused, yet both rows are single cards and so ordered runs, and the
    // flag must still be set.
    Put({{kColumn, "5S"}, {kColumn + 1, "7H"}});
    table_.AutoFinishAvailable = false;
    EXPECT_FALSE(Drop(kColumn, 1, kColumn + 1));
    EXPECT_TRUE(table_.AutoFinishAvailable);
}

TEST_F(FreecellTest, AutoFinishCarriesColumnsAndCellsHomeAndWins)
{
    // Diamonds and clubs are complete, while hearts and spades stop at the jack. The last four
    // cards sit as KS QH in a cell and KH QS in the fifth column, so each queen lies on a king and
    // must go home first.
    Put({{kFoundation, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH"},
         {kFoundation + 1, "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS"},
         {kFoundation + 2, "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD"},
         {kFoundation + 3, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC"},
         {kCell, "KS QH"},
         {kColumn + 4, "KH QS"}});
    // Not won while four cards remain off the foundations.
    EXPECT_FALSE(CheckWin(table_, window_));
    AutoFinish(table_, window_);
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(table_.Rows[r].Count, 0) << "cell " << r;
    for (int32_t r = kColumn; r <= 16; ++r)
        EXPECT_EQ(table_.Rows[r].Count, 0) << "column " << r;
    EXPECT_EQ(Cards(table_, kFoundation), "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
    EXPECT_EQ(Cards(table_, kFoundation + 1), "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS");
    EXPECT_TRUE(window_.PlayedWaves.join(' ').contains(QLatin1String(kWinWave)));
}

TEST_F(FreecellTest, WonOnlyWhenColumnsAndCellsAreEmpty)
{
    // Only a foundation card is on the table, so it counts as won. A card in a cell, or one in the
    // last column (row 16), keeps it from being won.
    Put({{kFoundation, "AH"}});
    EXPECT_TRUE(CheckWin(table_, window_));
    Put({{kCell, "2H"}});
    EXPECT_FALSE(CheckWin(table_, window_));
    // Because Put clears nothing, the cell must be emptied explicitly before row 16 is tested
    // alone.
    Put({{kCell, ""}, {16, "2H"}});
    EXPECT_FALSE(CheckWin(table_, window_));
}

// With a cardset cut and the window fitted: where the layout and the deal put the sixteen rows.
TEST(FreecellLayout, CellsAndFoundationsOnTopEightColumnsBelow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cards.dvp"));
    // The cardset's cards are 88 by 130 pixels before scaling.
    ASSERT_TRUE(writers::writeFile(path.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, path));
    HeadlessWindow window(QSize(1000, 800));
    constexpr int32_t kStatusBar = 20;

    Deal(table, "FREECEL", 1);
    LayoutTable(table, kStatusBar, window);
    // Width units 7g + 810 decide here: 1000 / (8.24 × 88) gives 137 %.
    EXPECT_EQ(table.CardWidth, 120);
    EXPECT_EQ(table.CardHeight, 178);
    const Geometry g = GeometryOf(table);
    // Eight pitches P are centred across the 1000-pixel width. The height 18F + 2H + gy is centred
    // in the 800 pixels left above the status bar.
    EXPECT_EQ(table.OriginX, Nearest((1000 - 8.0 * g.P) / 2));
    EXPECT_EQ(table.OriginY, Nearest((800 - kStatusBar - (18.0 * g.F + 2 * g.H + g.gy)) / 2));

    // Rows 1 to 8 (cells, then foundations) share the top line without fanning. Columns 9 to 16
    // lie one gap and one card height lower and fan down by F; i - 9 puts column 9 under row 1.
    auto expectPlaced = [&](const TCardtable &t) {
        for (int32_t i = 1; i <= 16; ++i) {
            SCOPED_TRACE(i);
            const TRow &row = t.Rows[i];
            EXPECT_EQ(row.DX, 0);
            if (i <= 8) {
                EXPECT_EQ(row.X, g.X0 + (i - 1) * g.P);
                EXPECT_EQ(row.Y, g.Y0);
                EXPECT_EQ(row.DY, 0);
            } else {
                EXPECT_EQ(row.X, g.X0 + (i - 9) * g.P);
                EXPECT_EQ(row.Y, g.gy + g.Y0 + g.H);
                EXPECT_EQ(row.DY, g.F);
            }
        }
    };
    expectPlaced(table);
    // A fresh deal must put the rows where LayoutTable put them, or the layout would jump on each
    // new game.
    Deal(table, "FREECEL", 2); // the deal places its rows with the same formulas
    expectPlaced(table);
}

} // namespace
