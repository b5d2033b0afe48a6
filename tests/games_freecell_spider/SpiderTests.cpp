// Spider: the deal on each level, the stock and its refusal, the select and drop rules on plain rows,
// suits leaving the table, winning, and where the layout puts the eleven rows.
#include "TableFixture.h"

#include "Cardset.h"
#include "CardsetWriters.h"
#include "Layout.h"
#include "Numbers.h"
#include "PointerInput.h"
#include "Rules.h"
#include "Sounds.h"
#include "Spider.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace tablino;
using namespace fstest;

namespace {

constexpr int32_t kStock = spider::kStock;
// The exact text the window must record whenever the stock refuses to deal.
const QString kStockMessage =
    QStringLiteral("Message: Please put at least one card on each row before dealing!");

// Twelve spades with the ace missing, so dropping an AS completes a suit.
const char *const kSpadesKingToTwo = "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S";

class SpiderTest : public TableFixture {
protected:
    // Level C deals all four suits (see the level cases), so the default deal has four suits.
    // Unlike the Freecell fixture, Put empties every row before it lays out the given ones.
    SpiderTest()
    {
        table_.Level = QStringLiteral("C");
        Deal(table_, "SPIDER");
    }

    void Put(const std::vector<std::pair<int32_t, const char *>> &rows)
    {
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            SetCards(table_, r, "");
        for (const auto &[r, cards] : rows)
            SetCards(table_, r, cards);
    }
};

struct LevelCase {
    const char *level;
    // For example, level B deals the even numbers 2 to 52 four times each: 26 × 4 = 104 cards.
    int32_t copies;                // of each card number that is dealt
    int32_t everyNth;              // the card numbers dealt are the multiples of this
    std::set<int32_t> suits;
};

TEST_F(SpiderTest, EachLevelDealsItsSuitsInTheRightNumberOfCopies)
{
    // Every level makes 104 cards: A is 13 numbers × 8, B is 26 × 4, C is 52 × 2. An empty or
    // unknown level deals like A.
    const std::vector<LevelCase> cases{
        {"A", 8, 4, {2}},
        {"B", 4, 2, {1, 2}},
        {"C", 2, 1, {0, 1, 2, 3}},
        {"", 8, 4, {2}}, // a level no menu item sets deals as Easy
        {"X", 8, 4, {2}},
    };
    for (const LevelCase &c : cases) {
        SCOPED_TRACE(c.level);
        table_.Level = QString::fromLatin1(c.level);
        Deal(table_, "SPIDER");
        const std::vector<int32_t> counts = CountCardNumbers(table_);
        EXPECT_EQ(counts[0], 0) << "cards of no deck";
        int32_t total = 0;
        for (int32_t n = 1; n <= 52; ++n) {
            EXPECT_EQ(counts[static_cast<size_t>(n)], n % c.everyNth == 0 ? c.copies : 0) << "card " << n;
            total += counts[static_cast<size_t>(n)];
        }
        EXPECT_EQ(total, 104);
        std::set<int32_t> suits;
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            for (int32_t i = 1; i <= table_.Rows[r].Count; ++i)
                suits.insert(table_.Rows[r].Cards[i].Suit);
        EXPECT_EQ(suits, c.suits);
    }
}

// Columns 1 to 4 get six cards and 5 to 10 get five, which makes 54, with only each top card face
// up: 54 - 10 = 44 face down. The remaining 50 cards form the face-down stock, for 104 in all.
TEST_F(SpiderTest, DealShowsTenCardsHidesFortyFourAndStocksFifty)
{
    EXPECT_EQ(table_.GamePlayed, QStringLiteral("SPIDER"));
    EXPECT_EQ(table_.FanPercent, 11);
    EXPECT_EQ(table_.GapPercent, 4);
    ASSERT_EQ(table_.RowCount, 11);
    int32_t faceDown = 0;
    for (int32_t r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        const TRow &row = table_.Rows[r];
        EXPECT_EQ(row.Kind, kTableauRow);
        ASSERT_EQ(row.Count, r <= 4 ? 6 : 5);
        for (int32_t i = 1; i < row.Count; ++i)
            faceDown += row.Cards[i].FaceDown ? 1 : 0;
        EXPECT_FALSE(row.Cards[row.Count].FaceDown);
    }
    EXPECT_EQ(faceDown, 44);
    const TRow &stock = table_.Rows[kStock];
    EXPECT_EQ(stock.Kind, kStockRow);
    ASSERT_EQ(stock.Count, 50);
    for (int32_t i = 1; i <= 50; ++i)
        EXPECT_TRUE(stock.Cards[i].FaceDown) << "stock card " << i;
}

TEST_F(SpiderTest, StockDealsOneCardOntoEveryColumnFiveTimesThenNothing)
{
    // Five rounds of ten cards use up the 50 stock cards. Each round must be a press on the
    // stock's top card that acts.
    for (int32_t round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        // A copy of the stock as it was before the deal, so each dealt card can be matched by its
        // position.
        const TRow before = table_.Rows[kStock];
        std::vector<int32_t> counts;
        for (int32_t r = 1; r <= 10; ++r)
            counts.push_back(table_.Rows[r].Count);

        EXPECT_EQ(Select(kStock, before.Count), kActed);
        EXPECT_EQ(table_.Rows[kStock].Count, before.Count - 10);
        for (int32_t r = 1; r <= 10; ++r) {
            const TRow &row = table_.Rows[r];
            ASSERT_EQ(row.Count, counts[static_cast<size_t>(r - 1)] + 1);
            // The stock's top card goes onto column 1, the next onto column 2, and so on.
            EXPECT_EQ(row.Cards[row.Count].Number, before.Cards[before.Count - (r - 1)].Number);
            EXPECT_FALSE(row.Cards[row.Count].FaceDown);
        }
        EXPECT_EQ(table_.SourceRow, 0) << "the deal clears the selection";
    }
    EXPECT_EQ(table_.Rows[kStock].Count, 0);

    int32_t onTable = 0;
    for (int32_t r = 1; r <= 10; ++r)
        onTable += table_.Rows[r].Count;
    // With every column holding cards, a press on the empty stock still counts as acted, moves
    // nothing and shows no message.
    EXPECT_EQ(Select(kStock, 0), kActed);
    int32_t after = 0;
    for (int32_t r = 1; r <= 10; ++r)
        after += table_.Rows[r].Count;
    EXPECT_EQ(after, onTable) << "the empty stock deals nothing";
    EXPECT_TRUE(window_.Messages.isEmpty());
}

TEST_F(SpiderTest, StockRefusesWhileAColumnIsEmpty)
{
    // One empty column is enough to make the stock refuse; the stock and every column must stay as
    // they were.
    SetCards(table_, 7, "");
    const std::string stock = Cards(table_, kStock);
    EXPECT_EQ(Select(kStock, table_.Rows[kStock].Count), kRefused);
    EXPECT_EQ(window_.Messages, QStringList{kStockMessage});
    EXPECT_EQ(Cards(table_, kStock), stock);
    EXPECT_EQ(table_.Rows[7].Count, 0);
    EXPECT_EQ(table_.Rows[1].Count, 6);

    // The empty stock says so too.
    SetCards(table_, kStock, "");
    window_.Messages.clear();
    EXPECT_EQ(Select(kStock, 0), kRefused);
    EXPECT_EQ(window_.Messages, QStringList{kStockMessage});
}

// What rules an actual press on the stock goes through: the message first, then the error sound.
class Rules : public TableRules {
public:
    SelectResult SelectRule(TCardtable &table, int32_t row, TableWindow &window) override
    {
        return tablino::SelectRule(table, row, window);
    }
    bool DropRule(TCardtable &table, int32_t row, TableWindow &window) override
    {
        return tablino::DropRule(table, row, window);
    }
};

TEST_F(SpiderTest, PressOnTheStockWithAnEmptyColumnShowsTheMessageThenSoundsTheError)
{
    // With a real card size, Deal places the rows so the press can hit the stock. Sound must be on
    // for the error wave to be recorded.
    table_.CardWidth = 88;
    table_.CardHeight = 130;
    table_.Sound = true;
    Deal(table_, "SPIDER"); // rows placed for the card size
    SetCards(table_, 3, "");
    Rules rules;
    const TRow &stock = table_.Rows[kStock];
    // A point 10 pixels inside the stock's top-left corner; the press fails and leaves all 50
    // stock cards in place.
    EXPECT_FALSE(PickUp(table_, stock.X + 10, stock.Y + 10, rules, window_));
    EXPECT_EQ(window_.Messages, QStringList{kStockMessage});
    ASSERT_EQ(window_.PlayedWaves.size(), 1);
    EXPECT_TRUE(window_.PlayedWaves[0].endsWith(QLatin1String(kErrorWave)));
    EXPECT_EQ(stock.Count, 50);
}

struct SelectCase {
    const char *name;
    const char *column;
    int32_t s;
    int32_t expected;
};

TEST_F(SpiderTest, SelectLiftsFaceUpRunsOfOneSuit)
{
    // A press on a face-down card refuses even when the cards above it form a run, as the first
    // case shows. From the second card of the same column the run 6S 5S 4S lifts.
    const std::vector<SelectCase> cases{
        {"a face-down card", "-5H 4H", 1, kRefused},
        {"a run of one suit", "-9C 6S 5S 4S", 2, kPicked},
        {"the top card alone", "6S 5H", 2, kPicked},
        {"mixed suits", "6S 5H", 1, kRefused},
        {"one suit with a gap", "6S 4S", 1, kRefused},
        {"an empty column", "", 0, kRefused},
    };
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        Put({{1, c.column}});
        EXPECT_EQ(Select(1, c.s), c.expected);
    }
}

TEST_F(SpiderTest, DropRuleTable)
{
    // A drop that leaves a face-down card on top turns it up (-9C becomes 9C). An empty column
    // takes any run. The stock is no target, and selections that cannot be lifted must not move.
    const std::vector<DropCase> cases{
        {"a run onto a card one higher of another suit turns up the card left behind",
         {{1, "-9C 5S 4S"}, {2, "6H"}}, 1, 2, 2, -1, true, "9C", "6H 5S 4S"},
        {"any run into an empty column", {{1, "-2D 7S 6S"}, {2, ""}}, 1, 2, 2, -1, true, "2D", "7S 6S"},
        {"the last card leaves its column empty", {{1, "5S"}, {2, "6S"}}, 1, 1, 2, -1, true, "", "6S 5S"},
        {"a card not one higher refused", {{1, "5S"}, {2, "7H"}}, 1, 1, 2, -1, false, "5S", "7H"},
        {"a card one lower refused", {{1, "5S"}, {2, "4S"}}, 1, 1, 2, -1, false, "5S", "4S"},
        {"a drop beside the top card refused", {{1, "5S"}, {2, "6H 2C"}}, 1, 1, 2, 1, false, "5S", "6H 2C"},
        {"onto the stock refused", {{1, "5S"}, {kStock, "-6H"}}, 1, 1, kStock, -1, false, "5S", "-6H"},
        {"face-down cards left selected move nowhere", {{1, "-5S 4D"}, {2, "6H"}}, 1, 1, 2, -1, false, "-5S 4D",
         "6H"},
        {"a stock card left selected moves nowhere", {{kStock, "-5S"}, {2, ""}}, kStock, 1, 2, -1, false, "-5S", ""},
        {"a mixed run left selected moves nowhere", {{1, "5S 4H"}, {2, "6H"}}, 1, 1, 2, -1, false, "5S 4H", "6H"},
    };
    for (const DropCase &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.rows);
        ExpectDrop(c);
    }
}

TEST_F(SpiderTest, AColumnOfExactlyOneSuitKingToAceLeavesTheTable)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, const char *>> rows;
        int32_t from, s, to;
        const char *fromAfter, *toAfter;
    };
    const std::string onOther = std::string("-9D ") + kSpadesKingToTwo;
    const std::string twoOfHearts = "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2H";
    const std::string wholeSuitOnOther = std::string("-4D ") + kSpadesKingToTwo + " AS";
    // A suit leaves only when the drop leaves its column holding exactly KS to AS. A face-down
    // card under the king (-9D) keeps it on the table, as does a 2H in place of the 2S.
    const std::vector<Case> cases{
        {"the ace completes the column", {{1, "-3D AS"}, {2, kSpadesKingToTwo}}, 1, 2, 2, "3D", ""},
        {"the whole suit moved into an empty column", {{1, wholeSuitOnOther.c_str()}, {2, ""}}, 1, 2, 2, "4D", ""},
        {"a finished suit on another card stays", {{1, "AS"}, {2, onOther.c_str()}}, 1, 1, 2, "",
         "-9D KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS"},
        {"thirteen cards of two suits stay", {{1, "AH"}, {2, twoOfHearts.c_str()}}, 1, 1, 2, "",
         "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2H AH"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.rows);
        // A card left in column 5 keeps the table from being won, so only the leaving is tested.
        SetCards(table_, 5, "9H"); // the table is not won either way
        EXPECT_TRUE(Drop(c.from, c.s, c.to));
        EXPECT_EQ(Cards(table_, c.from), c.fromAfter);
        EXPECT_EQ(Cards(table_, c.to), c.toAfter);
    }
}

TEST_F(SpiderTest, TheLastSuitLeavingWinsUnlessTheStockStillHoldsCards)
{
    // The stock still holds -5H, so the suit leaves but no wave at all is played. The second Put
    // clears the stock, and then the same drop plays exactly the win wave.
    Put({{1, kSpadesKingToTwo}, {2, "AS"}, {kStock, "-5H"}});
    EXPECT_TRUE(Drop(2, 1, 1));
    EXPECT_EQ(table_.Rows[1].Count, 0);
    EXPECT_TRUE(window_.PlayedWaves.isEmpty()) << "no win while the stock holds a card";

    Put({{1, kSpadesKingToTwo}, {2, "AS"}});
    EXPECT_TRUE(Drop(2, 1, 1));
    ASSERT_EQ(window_.PlayedWaves.size(), 1);
    EXPECT_TRUE(window_.PlayedWaves[0].endsWith(QLatin1String(kWinWave)));
}

// With a cardset cut and the window fitted: where the layout and the deal put the eleven rows.
TEST(SpiderLayout, TenColumnsAndTheStockUnderTheFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cards.dvp"));
    ASSERT_TRUE(writers::writeFile(path.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    TCardtable table;
    ASSERT_TRUE(LoadCardset(table, nullptr, path));
    HeadlessWindow window(QSize(1000, 800));
    constexpr int32_t kStatusBar = 20;

    Deal(table, "SPIDER");
    LayoutTable(table, kStatusBar, window);
    // Width units 9g + 1010 decide here: 1000 / (10.46 × 88) gives 108 %.
    EXPECT_EQ(table.CardWidth, 95);
    EXPECT_EQ(table.CardHeight, 140);
    const Geometry g = GeometryOf(table);
    // Ten pitches are centred across the width. The height gy + 23F + 2H leaves room for a deep
    // fan above the stock.
    EXPECT_EQ(table.OriginX, Nearest((1000 - 10.0 * g.P) / 2));
    EXPECT_EQ(table.OriginY, Nearest((800 - kStatusBar - (g.gy + 23.0 * g.F + 2 * g.H)) / 2));

    // All ten columns start on the top line and fan down by F. The stock sits under column 1, one
    // gap, 23 fan steps and a card height lower, and does not fan.
    auto expectPlaced = [&](const TCardtable &t) {
        for (int32_t i = 1; i <= 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t.Rows[i].X, g.X0 + (i - 1) * g.P);
            EXPECT_EQ(t.Rows[i].Y, g.Y0);
            EXPECT_EQ(t.Rows[i].DX, 0);
            EXPECT_EQ(t.Rows[i].DY, g.F);
        }
        EXPECT_EQ(t.Rows[kStock].X, g.X0);
        EXPECT_EQ(t.Rows[kStock].Y, g.gy + g.Y0 + 23 * g.F + g.H);
        EXPECT_EQ(t.Rows[kStock].DY, 0);
    };
    expectPlaced(table);
    // A new deal must place the rows exactly as LayoutTable did.
    Deal(table, "SPIDER"); // the deal places its rows with the same formulas
    expectPlaced(table);
}

} // namespace
