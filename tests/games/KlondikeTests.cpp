// Klondike: the deal, and the select and drop rules on every level as tables of positions, moves and
// expected results, on plain rows without pictures.
#include "GamesSupport.h"
#include "Klondike.h"
#include "Rules.h"

#include <map>

using namespace tablino;
using namespace tablino::klondike;
using namespace gamestest;

namespace {

// Cards of the rows that are not empty, by row number: 1..7 columns, 8 stock, 9 waste, 10..13 foundations.
using Position = std::map<int32_t, std::string>;

// Klondike is dealt on 70 × 100 cards so the rows exist with their kinds and places. Each case
// then replaces the cards through Lay.
class KlondikeRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_.CardWidth = 70;
        table_.CardHeight = 100;
        table_.DragDrop = true;
        Deal(table_, "KLONDIKE");
    }
    void Lay(const Position &position)
    {
        // Every row not named in the position is emptied, so no cards are left over from the
        // previous case.
        for (int32_t r = 1; r <= table_.RowCount; ++r) {
            const auto found = position.find(r);
            SetCards(table_, r, found == position.end() ? "" : found->second);
        }
    }
    std::string Cards(int32_t r) const { return Describe(table_.Rows[r]); }
    // Lifts cards s..Count of `from` as the hit test and a successful pick leave them.
    void Pick(int32_t from, int32_t s)
    {
        // Pick sets the selection directly, without asking SelectRule.
        table_.SourceRow = from;
        table_.Rows[from].SelStart = s;
    }
    // Drops on row `to`, on its top card unless `on` names another card.
    bool DropOn(int32_t to, int32_t on = -1)
    {
        table_.TargetRow = to;
        // The default is the target's top card; on an empty row that is 0.
        table_.Rows[to].SelStart = on >= 0 ? on : table_.Rows[to].Count;
        return DropRule(table_, to, window_);
    }

    TCardtable table_;
    HeadlessWindow window_{QSize(800, 600)};
};

TEST_F(KlondikeRules, TheDealFillsSevenColumnsAndTheStock)
{
    EXPECT_EQ(table_.GamePlayed, "KLONDIKE");
    EXPECT_EQ(table_.FanPercent, 11);
    EXPECT_EQ(table_.GapPercent, 2);
    ASSERT_EQ(table_.RowCount, 13);
    // Rows 1..7 are columns (kind 0), 8 the stock (1), 9 the waste (2), and 10..13 the foundations
    // (4..7).
    const int32_t kinds[] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 5, 6, 7};
    for (int32_t r = 1; r <= 13; ++r) {
        EXPECT_EQ(table_.Rows[r].Kind, kinds[r - 1]) << "row " << r;
        EXPECT_EQ(table_.Rows[r].DX, 0) << "row " << r;
    }
    for (int32_t c = 1; c <= 7; ++c) {
        const TRow &column = table_.Rows[c];
        ASSERT_EQ(column.Count, c);
        for (int32_t i = 1; i <= c; ++i)
            EXPECT_EQ(column.Cards[i].FaceDown, i < c) << "column " << c << " card " << i;
    }
    // 52 - (1 + 2 + … + 7) = 52 - 28 = 24 cards remain for the stock, all face down.
    EXPECT_EQ(table_.Rows[kStock].Count, 24);
    for (int32_t i = 1; i <= 24; ++i)
        EXPECT_TRUE(table_.Rows[kStock].Cards[i].FaceDown);
    for (int32_t r = kWaste; r <= kLastFoundationRow; ++r)
        EXPECT_EQ(table_.Rows[r].Count, 0) << "row " << r;
}

// The clock seeds an ordinary deal; with the clock standing at 1 it is the deal of seed 1.
TEST_F(KlondikeRules, AGoldenDeal)
{
    // The fixed clock makes the deal repeatable and is restored when the test ends.
    FixedClock clock(1);
    Deal(table_, "KLONDIKE");
    // Rows 1..7 and then the stock are listed bottom card first.
    const char *expected[] = {
        "AD",
        "-QC 3H",
        "-4H -9H 5C",
        "-3C -5S -6H 2C",
        "-7C -AS -JS -4S QS",
        "-JC -5D -TC -TD -4C JH",
        "-7D -2S -QD -KH -QH -7H 8H",
        "-AC -9D -8C -9S -KD -KS -8D -TH -9C -3D -4D -8S -2D -JD -3S -TS -6D -6C -AH -KC -5H -2H -7S -6S",
    };
    for (int32_t r = 1; r <= 8; ++r)
        EXPECT_EQ(Cards(r), expected[r - 1]) << "row " << r;
}

TEST_F(KlondikeRules, TheDealPlacesTheRowsFromTheCardSizeAndOrigin)
{
    // P is the card width plus gx: 80 + 2. F is 120 × 11 / 100 = 13.2, truncated.
    table_.CardWidth = 80, table_.CardHeight = 120; // gx 2, gy 2, P 82, F 13
    table_.OriginX = 5, table_.OriginY = 7;
    Deal(table_, "KLONDIKE");
    // The bottom rows start below the origin 7, a gap of 2, 18 fan steps of 13 and one card
    // height: 363.
    const int32_t bottom = 2 + 7 + 18 * 13 + 120;
    const struct {
        int32_t row, x, y, dy;
    } expected[] = {{1, 5, 7, 13},         {7, 5 + 6 * 82, 7, 13},      {kStock, 5, bottom, 0},
                    {kWaste, 87, bottom, 0}, {10, 5 + 3 * 82, bottom, 0}, {13, 5 + 6 * 82, bottom, 0}};
    for (const auto &e : expected) {
        EXPECT_EQ(table_.Rows[e.row].X, e.x) << "row " << e.row;
        EXPECT_EQ(table_.Rows[e.row].Y, e.y) << "row " << e.row;
        EXPECT_EQ(table_.Rows[e.row].DY, e.dy) << "row " << e.row;
    }
}

TEST_F(KlondikeRules, SelectDecidesWhatMayBeLifted)
{
    // Cases show that Easy and an unknown level lift from inside a face-up run. Medium and Hard
    // lift only a whole run or the top card. Foundations never lift, and the stock acts even when
    // empty.
    struct Case {
        const char *what;
        const char *level;
        Position position;
        int32_t row, s, expected;
    } cases[] = {
        {"a face-down card", "A", {{1, "-KC QD"}}, 1, 1, kRefused},
        {"the top card", "A", {{1, "-KC QD"}}, 1, 2, kPicked},
        {"inside a face-up run, Easy", "A", {{1, "-KC QD JC TD"}}, 1, 3, kPicked},
        {"inside a face-up run, Medium", "B", {{1, "-KC QD JC TD"}}, 1, 3, kRefused},
        {"inside a face-up run, Hard", "C", {{1, "-KC QD JC TD"}}, 1, 3, kRefused},
        {"inside a face-up run, unknown level", "", {{1, "-KC QD JC TD"}}, 1, 3, kPicked},
        {"a whole run, Medium", "B", {{1, "-KC QD JC TD"}}, 1, 2, kPicked},
        {"a whole column, Medium", "B", {{1, "QD JC TD"}}, 1, 1, kPicked},
        {"the top card of a run, Medium", "B", {{1, "-KC QD JC TD"}}, 1, 4, kPicked},
        {"the waste's top card, Hard", "C", {{kWaste, "5C 6D 7S"}}, kWaste, 3, kPicked},
        {"a foundation card", "A", {{10, "AC 2C"}}, 10, 2, kRefused},
        {"a foundation card, Hard", "C", {{10, "AC 2C"}}, 10, 2, kRefused},
        {"no card under the pointer", "A", {}, 2, 0, kRefused},
        {"the stock", "A", {{kStock, "-AC -2D"}}, kStock, 2, kActed},
        {"the empty stock", "B", {{kWaste, "AC 2D"}}, kStock, 0, kActed},
    };
    for (const Case &c : cases) {
        table_.Level = QString::fromLatin1(c.level);
        Lay(c.position);
        table_.SourceRow = c.row;
        table_.Rows[c.row].SelStart = c.s;
        EXPECT_EQ(SelectRule(table_, c.row, window_), c.expected) << c.what;
        // The selection is cleared so that each case starts fresh.
        table_.ClearSelection();
    }
}

TEST_F(KlondikeRules, TheStockDealsOneOrOnHardThreeCardsAndRefillsWithoutLimit)
{
    // Every level but C turns one card. C turns three, each laid on the last: "-AC -2D -3S -4H"
    // leaves "-AC" and a waste of "4H 3S 2D". An empty stock takes the waste back face down in
    // reverse and counts a redeal, even when the waste is empty too.
    struct Case {
        const char *level;
        const char *stock, *waste;
        const char *stockAfter, *wasteAfter;
        int32_t redeals;
    } cases[] = {
        {"A", "-AC -2D -3S", "", "-AC -2D", "3S", 0},
        {"B", "-AC -2D -3S", "", "-AC -2D", "3S", 0},
        {"", "-AC -2D -3S", "", "-AC -2D", "3S", 0},
        {"C", "-AC -2D -3S -4H", "", "-AC", "4H 3S 2D", 0},
        {"C", "-AC -2D", "4H", "", "4H 2D AC", 0},
        {"C", "", "4H 3S 2D AC", "-AC -2D -3S -4H", "", 1},
        {"A", "", "", "", "", 1},
    };
    for (const Case &c : cases) {
        table_.Level = QString::fromLatin1(c.level);
        // The count is reset per case because every refill raises it.
        table_.RedealCount = 0;
        Lay({{kStock, c.stock}, {kWaste, c.waste}});
        table_.SourceRow = kStock;
        // SelStart on the stock's top card, as a press on the stock leaves it.
        table_.Rows[kStock].SelStart = table_.Rows[kStock].Count;
        EXPECT_EQ(SelectRule(table_, kStock, window_), kActed) << c.level << " " << c.stock;
        EXPECT_EQ(Cards(kStock), c.stockAfter) << c.level << " " << c.stock;
        EXPECT_EQ(Cards(kWaste), c.wasteAfter) << c.level << " " << c.stock;
        EXPECT_EQ(table_.RedealCount, c.redeals) << c.level << " " << c.stock;
        EXPECT_EQ(table_.SourceRow, 0) << "the selection is cleared";
        EXPECT_EQ(table_.Rows[kStock].SelStart, 0);
    }
}

TEST_F(KlondikeRules, DropMovesByTheLevelsRules)
{
    // The cases show these drop rules. A column takes alternating colour one rank lower, and only
    // onto its top card. An empty column takes only a king, and a foundation starts at an ace of
    // one suit. Medium also moves a run's top card onto a foundation and lands a whole lifted run
    // there. A successful move turns up the card below.
    struct Case {
        const char *what;
        const char *level;
        Position position;
        int32_t from, s, to;
        bool moved;
        const char *fromAfter, *toAfter;
        // Most cases leave `on` at its default, the target's top card.
        int32_t on = -1; // the target card under the drop point; -1 its top card
    } cases[] = {
        {"part of a run onto a column, Easy", "A", {{1, "-KC QD JC TD"}, {2, "QH"}}, 1, 3, 2, true, "-KC QD", "QH JC TD"},
        {"part of a run onto a column, Medium", "B", {{1, "-KC QD JC TD"}, {2, "QH"}}, 1, 3, 2, false,
         "-KC QD JC TD", "QH"},
        {"a whole run, Medium, turns up the card below", "B", {{1, "-KC JC TD"}, {2, "QH"}}, 1, 2, 2, true, "KC",
         "QH JC TD"},
        {"a whole column, Hard", "C", {{1, "JC TD"}, {2, "QH"}}, 1, 1, 2, true, "", "QH JC TD"},
        {"the top of a run onto a column, Medium", "B", {{1, "-5C QD JC"}, {2, "QH"}}, 1, 3, 2, false, "-5C QD JC",
         "QH"},
        {"the top of a run onto a foundation, Medium", "B", {{1, "-5C QD JC"}, {10, "AC 2C 3C 4C 5C 6C 7C 8C 9C TC"}},
         1, 3, 10, true, "-5C QD", "AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC"},
        {"the waste's card onto a column, Hard", "C", {{kWaste, "5S JC"}, {2, "QH"}}, kWaste, 2, 2, true, "5S",
         "QH JC"},
        {"the same colour", "A", {{1, "JD"}, {2, "QH"}}, 1, 1, 2, false, "JD", "QH"},
        {"not one rank lower", "A", {{1, "JC"}, {2, "KH"}}, 1, 1, 2, false, "JC", "KH"},
        {"not onto the top card", "A", {{1, "JD"}, {2, "KD QC"}}, 1, 1, 2, false, "JD", "KD QC", 1},
        {"a king into an empty column", "B", {{1, "-5C KD QC"}}, 1, 2, 3, true, "5C", "KD QC"},
        {"a queen into an empty column", "A", {{1, "-5C QD"}}, 1, 2, 3, false, "-5C QD", ""},
        {"an ace onto an empty foundation", "A", {{kWaste, "AH"}}, kWaste, 1, 11, true, "", "AH"},
        {"a two onto an empty foundation", "A", {{kWaste, "2H"}}, kWaste, 1, 11, false, "2H", ""},
        {"another suit onto a foundation", "A", {{kWaste, "2D"}, {10, "AC"}}, kWaste, 1, 10, false, "2D", "AC"},
        {"a run onto a foundation goes whole", "B", {{1, "-KC 5S 4D"}, {12, "AS 2S 3S 4S"}}, 1, 2, 12, true, "KC",
         "AS 2S 3S 4S 5S 4D"},
        {"unknown level: onto a column's card", "", {{1, "JC"}, {2, "QH"}}, 1, 1, 2, false, "JC", "QH"},
        {"unknown level: a king into an empty column", "", {{1, "-5C KD"}}, 1, 2, 3, true, "5C", "KD"},
        {"unknown level: onto a foundation", "", {{1, "-5C AD"}}, 1, 2, 10, true, "5C", "AD"},
    };
    // Each case lays its position, picks and drops, then checks both rows, whether or not the move
    // happened.
    for (const Case &c : cases) {
        table_.Level = QString::fromLatin1(c.level);
        Lay(c.position);
        Pick(c.from, c.s);
        EXPECT_EQ(DropOn(c.to, c.on), c.moved) << c.what;
        EXPECT_EQ(Cards(c.from), c.fromAfter) << c.what;
        EXPECT_EQ(Cards(c.to), c.toAfter) << c.what;
        table_.ClearSelection();
    }
}

// The cases show that the flag is set after a drop even when the drop is refused. It becomes true
// only when no card is face down and both the stock and the waste are empty.
TEST_F(KlondikeRules, AutoFinishBecomesAvailableWhenNothingIsHiddenOrLeftToDeal)
{
    struct Case {
        const char *what;
        Position position;
        int32_t from, s, to;
        bool available;
    } cases[] = {
        {"the last face-down card turns up", {{1, "-5C QD"}, {2, "KC"}}, 1, 2, 2, true},
        {"a refused drop counts too", {{1, "5C QD"}, {2, "KD"}}, 1, 2, 2, true},
        {"a card still face down", {{1, "-5C -6D QD"}, {2, "KC"}}, 1, 3, 2, false},
        {"cards left in the waste", {{1, "-5C QD"}, {2, "KC"}, {kWaste, "AS"}}, 1, 2, 2, false},
        {"cards left in the stock", {{1, "-5C QD"}, {2, "KC"}, {kStock, "-AS"}}, 1, 2, 2, false},
    };
    for (const Case &c : cases) {
        // The flag is reset so that its value comes from this drop alone.
        table_.AutoFinishAvailable = false;
        Lay(c.position);
        Pick(c.from, c.s);
        DropOn(c.to);
        EXPECT_EQ(table_.AutoFinishAvailable, c.available) << c.what;
        table_.ClearSelection();
    }
}

} // namespace
