// Golf: the deal, where the layout puts the nine rows, the click rule on prepared rows, the stock that
// deals one card a click and is never refilled, drops that never move, and the win.
#include "PlayFixture.h"

#include "Golf.h"
#include "Layout.h"
#include "Random.h"
#include "Rules.h"

#include <array>
#include <string>
#include <vector>

using namespace tablino;
using namespace pgtest;

namespace {

// The seven columns are the consecutive rows kColumn to kColumn + 6, and the loops below rely on
// that.
constexpr int32_t kStock = golf::kStock;
constexpr int32_t kWaste = golf::kWaste;
constexpr int32_t kColumn = golf::kFirstColumn; // columns 3..9

class GolfTest : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        Start("GOLF");
    }
};

TEST_F(GolfTest, TheDealLaysFiveCardsOnEachColumnSixteenOnTheStockAndOneOnTheWaste)
{
    // Shuffled from the same reading the FixedClock hands to Deal, so reference.Order is the order
    // the deal must lay out: Order[0..34] to the columns, [35..50] to the stock and [51] to the
    // waste.
    constexpr uint32_t kClock = 90210;
    TCardtable reference;
    ShuffleOrder(reference, 52, kPermutation, true, kClock, 1); // a clock reading seeds like a seed
    // It must exist before Deal, which seeds from a clock reading.
    FixedClock clock(kClock);
    Deal(table_, "GOLF");
    EXPECT_EQ(table_.GamePlayed, QStringLiteral("GOLF"));
    EXPECT_EQ(table_.FanPercent, 11);
    EXPECT_EQ(table_.GapPercent, 4);
    ASSERT_EQ(table_.RowCount, 9);

    // Card i of row r, counted from 1, must be Order[first + i - 1], so column c = 2 holds
    // Order[10..14]. A failed ASSERT leaves only this lambda.
    auto expectCards = [&](int32_t r, int32_t kind, int32_t first, int32_t count, bool faceDown) {
        SCOPED_TRACE(r);
        const TRow &row = table_.Rows[r];
        EXPECT_EQ(row.Kind, kind);
        ASSERT_EQ(row.Count, count);
        for (int32_t i = 1; i <= count; ++i) {
            EXPECT_EQ(row.Cards[i].Number, reference.Order[static_cast<size_t>(first + i - 1)]) << "card " << i;
            EXPECT_EQ(row.Cards[i].FaceDown, faceDown) << "card " << i;
        }
    };
    for (int32_t c = 0; c < 7; ++c)
        expectCards(kColumn + c, kTableauRow, 5 * c, 5, false);
    expectCards(kStock, kStockRow, 35, 16, true);
    expectCards(kWaste, kWasteRow, 51, 1, false);
}

// 1000 × 800 with a status bar of 20 fits the 88 × 130 cards to 135 × 200 (width units 6g + 710
// decide, 154 %); 11 % of 135 is 14.85, so the waste's fan shows Trunc.
TEST_F(GolfTest, TheLayoutPutsStockAndWasteAboveSevenColumnsAndFansTheWasteToTheRight)
{
    // These are asserted rather than expected because every place below is worked out from them,
    // and a wrong value here would make all of those checks fail.
    const Geometry g = GeometryOf(table_);
    ASSERT_EQ(g.W, 135);
    ASSERT_EQ(g.H, 200);
    ASSERT_EQ(g.P, 140);
    ASSERT_EQ(g.gy, 8);
    ASSERT_EQ(g.F, 22);
    EXPECT_EQ(g.X0, 10);
    EXPECT_EQ(g.Y0, 142) << "(780 - (4 × 22 + 2 × 200 + 8)) / 2";
    // Worked by hand: the columns start at Y0 + H + gy = 142 + 200 + 8 = 350, and column 9 sits at
    // X0 + 6 × P = 10 + 6 × 140 = 850.
    const std::vector<std::array<int32_t, 5>> places{
        // row, X, Y, DX, DY
        {kStock, 10, 142, 0, 0}, {kWaste, 150, 142, 14, 0}, {3, 10, 350, 0, 22}, {4, 150, 350, 0, 22},
        {9, 850, 350, 0, 22},
    };
    for (const auto &[r, x, y, dx, dy] : places) {
        const TRow &row = table_.Rows[r];
        EXPECT_EQ((std::array<int32_t, 5>{r, row.X, row.Y, row.DX, row.DY}), (std::array<int32_t, 5>{r, x, y, dx, dy}));
    }
    for (int32_t i = 3; i <= 9; ++i)
        EXPECT_EQ(table_.Rows[i].X, g.X0 + (i - 3) * g.P) << "column " << i;
}

struct ClickCase {
    const char *name;
    const char *waste, *column;
    int32_t s; // the card pressed; -1 for the top card
    SelectResult expected;
    const char *wasteAfter, *columnAfter;
};

TEST_F(GolfTest, AColumnsTopCardGoesOntoTheWasteOneRankAboveOrBelowWithoutWrap)
{
    const std::vector<ClickCase> cases{
        {"a six onto a seven", "7H", "2C 6S", -1, kActed, "7H 6S", "2C"},
        {"an eight onto a seven, of its own suit", "7H", "8H", -1, kActed, "7H 8H", ""},
        {"a seven onto a seven", "7H", "7S", -1, kRefused, "7H", "7S"},
        {"a five onto a seven", "7H", "5S", -1, kRefused, "7H", "5S"},
        {"a nine onto a seven", "7H", "9S", -1, kRefused, "7H", "9S"},
        {"a queen onto a king", "KD", "QD", -1, kActed, "KD QD", ""},
        {"an ace onto a king", "KD", "AC", -1, kRefused, "KD", "AC"},
        {"a two onto an ace", "AS", "2H", -1, kActed, "AS 2H", ""},
        {"a king onto an ace", "AS", "KH", -1, kRefused, "AS", "KH"},
        {"a press low in the column plays its top card", "5C 7H", "9C 6S", 1, kActed, "5C 7H 6S", "9C"},
        {"a fitting card under the top stays", "7H", "6S 9C", 1, kRefused, "7H", "6S 9C"},
        {"an empty column", "7H", "", 0, kRefused, "7H", ""},
    };
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        // kColumn + 6 always holds a ten, so emptying the pressed column never empties all seven
        // columns, which the last test shows would win the game.
        Put({{kWaste, c.waste}, {kColumn + 2, c.column}, {kColumn + 6, "TC"}});
        // For s < 0 the top card is pressed. Only the top counts: '9C 6S' pressed at card 1 still
        // plays 6S onto 7H, while '6S 9C' is refused because its top 9C is two ranks from the
        // seven.
        EXPECT_EQ(Select(kColumn + 2, c.s < 0 ? table_.Rows[kColumn + 2].Count : c.s), c.expected);
        EXPECT_EQ(Cards(table_, kWaste), c.wasteAfter);
        EXPECT_EQ(Cards(table_, kColumn + 2), c.columnAfter);
        EXPECT_EQ(table_.SourceRow, c.expected == kActed ? 0 : kColumn + 2)
            << "a click that acted leaves no selection; a refused one is cleared by pointer input";
    }
}

TEST_F(GolfTest, TheWasteAndTheEmptyStockRefuseAClickAndNothingIsEverDropped)
{
    Put({{kWaste, "7H 8S"}, {kColumn, "9D"}, {kStock, ""}});
    // The waste's own top card cannot be played, and the emptied stock has nothing to deal; index
    // 0 is pressed because the stock holds no card.
    EXPECT_EQ(Select(kWaste), kRefused);
    EXPECT_EQ(Select(kStock, 0), kRefused);
    EXPECT_EQ(Cards(table_, kWaste), "7H 8S");

    // Not even a card that a click would play moves by a drop.
    EXPECT_FALSE(Drop(kColumn, 1, kWaste));
    // 9D onto the waste's 8S would fit by rank. Even so, both drops return false, this one onto an
    // empty column as well, and the three rows stay as they were.
    EXPECT_FALSE(Drop(kWaste, 2, kColumn + 1));
    EXPECT_EQ(Cards(table_, kWaste), "7H 8S");
    EXPECT_EQ(Cards(table_, kColumn), "9D");
    EXPECT_EQ(Cards(table_, kColumn + 1), "");
}

TEST_F(GolfTest, EachStockClickDealsOneCardUntilTheSixteenAreGoneAndIsNeverRefilled)
{
    FixedClock clock(31337);
    Deal(table_, "GOLF");
    LayoutTable(table_, kStatusBar, window_);
    const TRow &stock = table_.Rows[kStock];
    const TRow &waste = table_.Rows[kWaste];
    for (int32_t click = 1; click <= 16; ++click) {
        SCOPED_TRACE(click);
        // The stock's top is its last card. After click 16 the stock is empty and the waste holds
        // 1 + 16 = 17 cards, the last one face up.
        const int32_t next = stock.Cards[stock.Count].Number;
        EXPECT_EQ(Select(kStock), kActed);
        EXPECT_EQ(stock.Count, 16 - click);
        ASSERT_EQ(waste.Count, 1 + click);
        EXPECT_EQ(waste.Cards[waste.Count].Number, next);
        EXPECT_FALSE(waste.Cards[waste.Count].FaceDown);
    }
    const std::string wasteNow = Cards(table_, kWaste);
    // With all 16 dealt, a pointer click in click-select mode on the empty stock moves nothing and
    // refills nothing (RedealCount stays 0). It sounds the error once.
    table_.DragDrop = false;
    Click(On(kStock));
    EXPECT_EQ(Cards(table_, kWaste), wasteNow);
    EXPECT_EQ(stock.Count, 0);
    EXPECT_EQ(table_.RedealCount, 0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"error"});

    // One card a click, even when the stock's next card would fit the new one.
    Put({{kWaste, "KC"}, {kStock, "-7S -6D"}, {kColumn, "2H"}});
    // The stock's top is -6D, so one click turns only the six onto KC and leaves 7S face down,
    // although a seven would then fit the six.
    EXPECT_EQ(Select(kStock), kActed);
    EXPECT_EQ(Cards(table_, kWaste), "KC 6D");
    EXPECT_EQ(Cards(table_, kStock), "-7S");
}

TEST_F(GolfTest, AColumnTopThatDoesNotFitSoundsTheErrorWhenSoundIsOn)
{
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        table_.Sound = sound;
        window_.PlayedWaves.clear();
        Put({{kWaste, "7H"}, {kColumn + 3, "9C"}});
        Click(On(kColumn + 3));
        EXPECT_EQ(Cards(table_, kColumn + 3), "9C");
        EXPECT_EQ(Sounds(), sound ? std::vector<std::string>{"error"} : std::vector<std::string>{});
        EXPECT_EQ(table_.SourceRow, 0);
    }
}

TEST_F(GolfTest, TheGameIsWonWhenTheColumnsAreEmptyWhateverTheStockHolds)
{
    Put({{kWaste, "7D"}, {kColumn, "8C"}, {kColumn + 6, "KD 6S"}, {kStock, "-2C -3C"}});
    // 6S is one below 7D and plays off KD. With 8C and KD still on the table there is no win yet.
    EXPECT_EQ(Select(kColumn + 6), kActed);
    EXPECT_TRUE(Sounds().empty()) << "the king is still on the table";
    EXPECT_EQ(Select(kStock), kActed); // a three on the waste
    // The waste now shows 3C, and neither 8C nor KD is one rank from it. Refusals through Select
    // stay silent here; the error wave came from pointer clicks in the tests above.
    EXPECT_EQ(Select(kColumn), kRefused);
    EXPECT_EQ(Select(kColumn + 6), kRefused);
    EXPECT_TRUE(Sounds().empty());

    // Only 8C is left on the columns: playing it onto 7D empties all seven and wins once, with
    // both stock cards still face down.
    Put({{kWaste, "7D"}, {kColumn, "8C"}, {kStock, "-2C -3C"}});
    EXPECT_EQ(Select(kColumn), kActed);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"win"});
    EXPECT_EQ(Cards(table_, kStock), "-2C -3C");
}

} // namespace
