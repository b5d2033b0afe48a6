// Pyramid: the deal and its covers, where the layout puts the 31 rows, the select and drop rules on
// prepared rows, uncovering, kings, the three refills of the stock and the frozen stock, and the win.
#include "PlayFixture.h"

#include "Layout.h"
#include "Numbers.h"
#include "Pyramid.h"
#include "Random.h"
#include "Rules.h"

#include <array>
#include <string>
#include <vector>

using namespace tablino;
using namespace pgtest;

namespace {

constexpr int32_t kStock = pyramid::kStock;
constexpr int32_t kWaste = pyramid::kWaste;
constexpr int32_t kDiscard = pyramid::kDiscard;

// The line (1..7) of position p, counted here apart from the game.
int32_t LineOf(int32_t p)
{
    // last is the last position of line j (1, 3, 6, 10, ...); for p = 5 it grows 1 → 3 → 6 while j
    // climbs to 3.
    int32_t j = 1, last = 1;
    while (p > last)
        last += ++j;
    return j;
}

class PyramidTest : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        Start("PYRAMID");
    }

    // Lays out `rows` with the covers a game would have reached: a position is covered by each of
    // the two below it that still holds a card.
    void Lay(const Rows &rows)
    {
        Put(rows);
        for (int32_t p = 1; p <= 21; ++p) {
            const int32_t j = LineOf(p);
            TRow &row = table_.Rows[p];
            row.Cover1 = table_.Rows[p + j].Count > 0 ? p + j : 0;
            row.Cover2 = table_.Rows[p + j + 1].Count > 0 ? p + j + 1 : 0;
        }
    }

    // All 28 positions hold a card that is no king and pairs with nothing in the cases that use it.
    Rows FullPyramid()
    {
        Rows rows;
        // Five and five make ten, not thirteen, and a five is no king, so these cards neither pair
        // nor leave on a click. A case's own rows are added after them and take their positions.
        for (int32_t p = 1; p <= 28; ++p)
            rows.emplace_back(p, "5C");
        return rows;
    }

    std::array<int32_t, 2> Covers(int32_t p) const { return {table_.Rows[p].Cover1, table_.Rows[p].Cover2}; }
};

TEST_F(PyramidTest, TheDealLaysTheShuffleOutAsPyramidAndStockWithTheCoversOfEachLine)
{
    constexpr uint32_t kClock = 4711;
    TCardtable reference;
    ShuffleOrder(reference, 52, kPermutation, true, kClock, 1); // a clock reading seeds like a seed
    FixedClock clock(kClock);
    // Leftovers from an earlier game: the deal must reset the refill count and empty both the
    // waste and the discard pile.
    table_.RedealCount = 3;
    Put({{kWaste, "5C"}, {kDiscard, "6C"}});

    Deal(table_, "PYRAMID");
    EXPECT_EQ(table_.GamePlayed, QStringLiteral("PYRAMID"));
    EXPECT_EQ(table_.FanPercent, 7);
    EXPECT_EQ(table_.GapPercent, 2);
    EXPECT_EQ(table_.RedealCount, 0) << "a new deal may be refilled three times again";
    ASSERT_EQ(table_.RowCount, 31);
    for (int32_t p = 1; p <= 28; ++p) {
        SCOPED_TRACE(p);
        const TRow &row = table_.Rows[p];
        EXPECT_EQ(row.Kind, kPyramidRow);
        ASSERT_EQ(row.Count, 1);
        // Position p takes Order[p - 1], so the pyramid uses Order[0..27] line by line.
        EXPECT_EQ(row.Cards[1].Number, reference.Order[static_cast<size_t>(p - 1)]);
        EXPECT_FALSE(row.Cards[1].FaceDown);
        const int32_t j = LineOf(p);
        const std::array<int32_t, 2> covers = j < 7 ? std::array<int32_t, 2>{p + j, p + j + 1}
                                                     : std::array<int32_t, 2>{0, 0};
        EXPECT_EQ(Covers(p), covers) << "line " << j;
    }
    const TRow &stock = table_.Rows[kStock];
    EXPECT_EQ(stock.Kind, kStockRow);
    ASSERT_EQ(stock.Count, 24);
    for (int32_t i = 1; i <= 24; ++i) {
        // The 24 stock cards are Order[28..51], all face down.
        EXPECT_EQ(stock.Cards[i].Number, reference.Order[static_cast<size_t>(27 + i)]) << "stock card " << i;
        EXPECT_TRUE(stock.Cards[i].FaceDown) << "stock card " << i;
    }
    EXPECT_EQ(table_.Rows[kWaste].Kind, kWasteRow);
    EXPECT_EQ(table_.Rows[kWaste].Count, 0);
    EXPECT_EQ(table_.Rows[kDiscard].Kind, kTableauRow);
    EXPECT_EQ(table_.Rows[kDiscard].Count, 0);

    // Only line 7 can be played at first.
    for (int32_t p = 1; p <= 28; ++p)
        EXPECT_EQ(Select(p), p >= 22 ? kPicked : kRefused) << "position " << p;
}

// 1000 × 800 with a status bar of 20 fits the 88 × 130 cards to 121 × 179 (width units 6g + 810
// decide, 138 %): P = 123 and H are odd, so halves show whether Trunc and Nearest are kept apart.
TEST_F(PyramidTest, TheLayoutPlacesTheLinesHalfACardApartWithStockWasteAndDiscardAtTheTop)
{
    const Geometry g = GeometryOf(table_);
    ASSERT_EQ(g.W, 121);
    ASSERT_EQ(g.H, 179);
    ASSERT_EQ(g.P, 123);
    ASSERT_EQ(g.F, 12);
    EXPECT_EQ(g.X0, 70) << "Nearest((1000 - 7 × 123) / 2): 69.5 to the even neighbour";
    EXPECT_EQ(g.Y0, 32) << "(780 - 4 × 179) / 2";

    for (int32_t p = 1; p <= 28; ++p) {
        // k counts from 0 within the line, which starts at position j(j - 1)/2 + 1; for p = 16
        // this gives j = 6 and k = 0.
        const int32_t j = LineOf(p), k = p - (j * (j - 1) / 2 + 1);
        const TRow &row = table_.Rows[p];
        EXPECT_EQ(row.X, g.X0 + Trunc((7 - j) / 2.0 * g.P) + k * g.P) << "position " << p;
        EXPECT_EQ(row.Y, g.Y0 + Trunc(g.H / 2.0) * (j - 1)) << "position " << p;
        EXPECT_EQ(row.DX, 0);
        EXPECT_EQ(row.DY, 0);
    }
    // A few worked out by hand.
    const std::vector<std::array<int32_t, 5>> places{
        // row, X, Y, DX, DY
        {1, 439, 32, 0, 0},   {2, 377, 121, 0, 0},   {16, 131, 477, 0, 0}, {4, 316, 210, 0, 0},
        {22, 70, 566, 0, 0},  {28, 808, 566, 0, 0},  {kStock, 10, 32, 0, 0}, {kWaste, 133, 32, 0, 0},
        {kDiscard, 871, 32, 0, 12},
    };
    // The waste sits 123 to the right of the stock (10 + 123 = 133), and only the discard pile
    // fans, downwards by g.F = 12.
    for (const auto &[r, x, y, dx, dy] : places) {
        const TRow &row = table_.Rows[r];
        EXPECT_EQ((std::array<int32_t, 5>{r, row.X, row.Y, row.DX, row.DY}), (std::array<int32_t, 5>{r, x, y, dx, dy}));
    }
}

struct SelectCase {
    const char *name;
    Rows rows;
    int32_t row;
    SelectResult expected;
    const char *rowAfter, *discardAfter;
};

TEST_F(PyramidTest, SelectLiftsUncoveredCardsAndTheWasteAndTakesKingsOffAtOnce)
{
    // A card is lifted only when neither position below it holds a card, so a single cover is
    // enough to refuse it. A king that is uncovered, or on top of the waste, goes to the discard
    // pile at once. The discard pile refuses even its own king.
    const std::vector<SelectCase> cases{
        {"a card of line 7", {{22, "5C"}}, 22, kPicked, "5C", ""},
        {"a card under two", {{16, "5C"}, {22, "3D"}, {23, "4D"}}, 16, kRefused, "5C", ""},
        {"a card under one", {{16, "5C"}, {23, "4D"}}, 16, kRefused, "5C", ""},
        {"a card under none", {{16, "5C"}}, 16, kPicked, "5C", ""},
        {"the apex", {{1, "5C"}}, 1, kPicked, "5C", ""},
        {"the waste's top card", {{kWaste, "3C 5D"}}, kWaste, kPicked, "3C 5D", ""},
        {"the empty waste", {}, kWaste, kRefused, "", ""},
        {"the discard pile, even a king on it", {{kDiscard, "5C 8D KH"}}, kDiscard, kRefused, "5C 8D KH",
         "5C 8D KH"},
        {"a covered king", {{16, "KC"}, {22, "3D"}}, 16, kRefused, "KC", ""},
        {"a king of line 7", {{22, "KC"}, {kDiscard, "6D 7S"}}, 22, kActed, "", "6D 7S KC"},
        {"an uncovered king of line 6", {{16, "KC"}}, 16, kActed, "", "KC"},
        {"the waste's king", {{kWaste, "3C KD"}}, kWaste, kActed, "3C", "KD"},
    };
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.rows);
        EXPECT_EQ(Select(c.row), c.expected);
        EXPECT_EQ(Cards(table_, c.row), c.rowAfter);
        EXPECT_EQ(Cards(table_, kDiscard), c.discardAfter);
        if (c.expected == kActed) {
            EXPECT_EQ(table_.SourceRow, 0) << "a click that acted lifts nothing and leaves no selection behind";
        }
    }
}

TEST_F(PyramidTest, AKingTakenOffLine7DropsOneCoverOfEachCardItOverlapped)
{
    struct Case {
        int32_t king;
        std::vector<std::pair<int32_t, std::array<int32_t, 2>>> coversAfter; // position, its covers
    };
    // A line-7 king at 25 lies under 18 (covered by 24 and 25) and 19 (covered by 25 and 26), so
    // 18 keeps {24, 0} and 19 keeps {0, 26}, while 17 and 20 keep both covers. At the ends, 22 and
    // 28 each lie under only one position.
    const std::vector<Case> cases{
        {22, {{16, {0, 23}}, {17, {23, 24}}}},
        {25, {{18, {24, 0}}, {19, {0, 26}}, {17, {23, 24}}, {20, {26, 27}}}},
        {28, {{21, {27, 0}}, {20, {26, 27}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.king);
        Rows rows = FullPyramid();
        // This entry is added after the 5C of the same position, so Put lays the king over it.
        rows.emplace_back(c.king, "KH");
        Lay(rows);
        EXPECT_EQ(Select(c.king), kActed);
        EXPECT_EQ(Cards(table_, kDiscard), "KH");
        for (const auto &[p, covers] : c.coversAfter)
            EXPECT_EQ(Covers(p), covers) << "position " << p;
        EXPECT_EQ(Covers(1), (std::array<int32_t, 2>{2, 3})) << "the rest of the pyramid keeps its covers";
    }
}

TEST_F(PyramidTest, ACardIsUncoveredOnlyWhenBothCardsOverItAreGone)
{
    Rows rows = FullPyramid();
    rows.insert(rows.end(), {{22, "6C"}, {23, "7D"}, {24, "6H"}, {kWaste, "7S"}});
    Lay(rows);
    // Six and seven make thirteen. Position 16 lay under 22 and 23, which are now both gone, while
    // 17 lay under 23 and 24, so 24 still covers it.
    EXPECT_TRUE(Drop(22, 1, 23)); // 22 and 23 together
    EXPECT_EQ(Covers(16), (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(Covers(17), (std::array<int32_t, 2>{0, 24})) << "one of its covers is left";
    EXPECT_EQ(Select(16), kPicked);
    EXPECT_EQ(Select(17), kRefused);

    // Seven and six again. With 24 gone, 17 is free, and 18, which lies under 24 and 25, keeps 25
    // as a cover.
    EXPECT_TRUE(Drop(kWaste, 1, 24)); // the waste's seven takes the six off 24
    EXPECT_EQ(Covers(17), (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(Select(17), kPicked);
    EXPECT_EQ(Covers(18), (std::array<int32_t, 2>{0, 25}));
    EXPECT_EQ(Select(18), kRefused);
}

struct DropCase {
    const char *name;
    Rows rows;
    int32_t from, s, to; // s: the lifted card, -1 for the top card; the drop lands on to's top card
    bool moved;
    const char *fromAfter, *toAfter, *discardAfter;
};

TEST_F(PyramidTest, DropPairsTwoCardsAddingToThirteenWithAnUncoveredCardOrTheWaste)
{
    const std::vector<DropCase> cases{
        {"two cards of line 7", {{22, "6C"}, {23, "7D"}}, 22, -1, 23, true, "", "", "6C 7D"},
        {"the waste's queen onto an ace", {{kWaste, "2C QD"}, {22, "AC"}}, kWaste, -1, 22, true, "2C", "", "QD AC"},
        {"an ace onto the waste's queen", {{kWaste, "2C QD"}, {22, "AC"}}, 22, -1, kWaste, true, "", "2C", "AC QD"},
        {"a jack and a two far apart", {{22, "JH"}, {28, "2S"}, {kDiscard, "KS"}}, 22, -1, 28, true, "", "",
         "KS JH 2S"},
        {"an uncovered card of line 5", {{11, "4C"}, {22, "9D"}}, 22, -1, 11, true, "", "", "9D 4C"},
        {"twelve", {{22, "5C"}, {23, "7D"}}, 22, -1, 23, false, "5C", "7D", ""},
        {"fourteen", {{22, "7C"}, {23, "7D"}}, 22, -1, 23, false, "7C", "7D", ""},
        {"a card onto itself", {{22, "6C"}}, 22, -1, 22, false, "6C", "6C", ""},
        {"onto the card it covers", {{16, "8C"}, {22, "5D"}}, 22, -1, 16, false, "5D", "8C", ""},
        {"onto a card another covers", {{16, "8C"}, {23, "4H"}, {24, "5D"}}, 24, -1, 16, false, "5D", "8C", ""},
        {"onto the discard pile", {{kDiscard, "QC"}, {22, "AD"}}, 22, -1, kDiscard, false, "AD", "QC", "QC"},
        {"onto the stock", {{kStock, "-QC"}, {22, "AD"}}, 22, -1, kStock, false, "AD", "-QC", ""},
        {"a stock card left selected", {{kStock, "-QC"}, {22, "AD"}}, kStock, -1, 22, false, "-QC", "AD", ""},
        {"a covered card left selected", {{16, "QC"}, {22, "5D"}, {23, "AD"}}, 16, -1, 23, false, "QC", "AD", ""},
        {"a discard card left selected", {{kDiscard, "QC"}, {22, "AD"}}, kDiscard, -1, 22, false, "QC", "AD", "QC"},
        {"a waste card under the top", {{kWaste, "QC 5D"}, {22, "AD"}}, kWaste, 1, 22, false, "QC 5D", "AD", ""},
    };
    for (const DropCase &c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.rows);
        // The lifted card goes to the discard pile before the card it lands on: QD onto AC gives
        // 'QD AC', and AC onto QD gives 'AC QD'. A new pair lands on whatever the pile already
        // held, as in 'KS JH 2S'.
        EXPECT_EQ(Drop(c.from, c.s < 0 ? table_.Rows[c.from].Count : c.s, c.to), c.moved);
        EXPECT_EQ(Cards(table_, c.from), c.fromAfter);
        EXPECT_EQ(Cards(table_, c.to), c.toAfter);
        EXPECT_EQ(Cards(table_, kDiscard), c.discardAfter);
        const TRow &discard = table_.Rows[kDiscard];
        for (int32_t i = 1; i <= discard.Count; ++i)
            EXPECT_FALSE(discard.Cards[i].FaceDown) << "discarded cards lie face up";
    }
}

TEST_F(PyramidTest, ThreeRefillsThenTheStockDealsNothingAndMakesNoSound)
{
    // Stock cards are listed bottom first, so -3D is dealt first and the waste shows '3D 2C' after
    // two clicks.
    Lay({{1, "5C"}, {kStock, "-2C -3D"}});
    for (int32_t refill = 1; refill <= 3; ++refill) {
        SCOPED_TRACE(refill);
        EXPECT_EQ(Select(kStock), kActed);
        EXPECT_EQ(Cards(table_, kWaste), "3D");
        EXPECT_EQ(Select(kStock), kActed);
        EXPECT_EQ(Cards(table_, kWaste), "3D 2C");
        EXPECT_EQ(Cards(table_, kStock), "");
        EXPECT_EQ(table_.RedealCount, refill - 1);
        EXPECT_EQ(Select(kStock), kActed); // the empty stock is refilled in its order
        EXPECT_EQ(Cards(table_, kStock), "-2C -3D");
        EXPECT_EQ(Cards(table_, kWaste), "");
        EXPECT_EQ(table_.RedealCount, refill);
    }
    // After the third refill the stock is frozen while still full: a click counts as acted but
    // deals nothing, and RedealCount stays 3.
    for (int32_t click = 0; click < 3; ++click) {
        EXPECT_EQ(Select(kStock), kActed);
        EXPECT_EQ(Cards(table_, kStock), "-2C -3D");
        EXPECT_EQ(Cards(table_, kWaste), "");
        EXPECT_EQ(table_.RedealCount, 3);
    }
    const TRow &stock = table_.Rows[kStock];
    table_.DragDrop = true;
    // Neither mode takes anything from the frozen stock: a drag pick-up fails, and a press in
    // click-select mode deals nothing, sounds nothing and leaves no selection.
    EXPECT_FALSE(PickUp(table_, stock.X + 5, stock.Y + 5, rules_, window_));
    table_.DragDrop = false;
    FormMouseDown(table_, drag_, MouseButton::Left, stock.X + 5, stock.Y + 5, rules_, window_);
    EXPECT_EQ(Cards(table_, kWaste), "");
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(table_.SourceRow, 0) << "the next click starts a new selection";
}

TEST_F(PyramidTest, OnlyAKingOnTopOfTheFrozenStockStillLeavesIt)
{
    struct Case {
        const char *name;
        int32_t refills;
        const char *stock, *waste;
        const char *stockAfter, *wasteAfter, *discardAfter;
        int32_t refillsAfter;
    };
    const std::vector<Case> cases{
        {"a king on the frozen stock goes to the discard pile face up", 3, "-5C -KD", "", "-5C", "", "KD", 3},
        {"a king under the top stays", 3, "-KD -5C", "", "-KD -5C", "", "", 3},
        {"the last king of the frozen stock", 3, "-KD", "", "", "", "KD", 3},
        {"a king on a stock that still deals goes to the waste", 2, "-5C -KD", "4H", "-5C", "4H KD", "", 2},
        {"the third refill turns no king off", 2, "", "KH 5C", "-5C -KH", "", "", 3},
    };
    // Each case lays out its rows again. The table left by the last case, a king on top of a stock
    // frozen by that refill, is what the press after the loop acts on.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Lay({{1, "5C"}, {kStock, c.stock}, {kWaste, c.waste}});
        table_.RedealCount = c.refills;
        // With two refills used, a stock king goes to the waste like any other card; only a frozen
        // stock sends its top king to the discard pile.
        EXPECT_EQ(Select(kStock), kActed);
        EXPECT_EQ(Cards(table_, kStock), c.stockAfter);
        EXPECT_EQ(Cards(table_, kWaste), c.wasteAfter);
        EXPECT_EQ(Cards(table_, kDiscard), c.discardAfter);
        EXPECT_EQ(table_.RedealCount, c.refillsAfter);
    }
    // After the third refill the king on top leaves with the next click.
    EXPECT_EQ(Select(kStock), kActed);
    EXPECT_EQ(Cards(table_, kStock), "-5C");
    EXPECT_EQ(Cards(table_, kDiscard), "KH");
}

TEST_F(PyramidTest, TheGameIsWonWhenThePyramidIsEmptyWhateverStockAndWasteHold)
{
    // After the 6C–7D pair only the king at 28 is left in the pyramid, and taking it off wins
    // while the stock and waste still hold cards.
    Lay({{22, "6C"}, {23, "7D"}, {28, "KS"}, {kStock, "-2C -3C"}, {kWaste, "4H"}});
    EXPECT_TRUE(Drop(22, 1, 23));
    EXPECT_TRUE(Sounds().empty()) << "a king is left";
    EXPECT_EQ(Select(28), kActed);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"win"});

    Lay({{22, "6C"}, {23, "7D"}, {kStock, "-2C"}});
    // The first win's wave is cleared so the second win is counted alone.
    window_.PlayedWaves.clear();
    // This time the drop goes the other way round, 23 onto 22, so the discard pile takes 7D first.
    EXPECT_TRUE(Drop(23, 1, 22));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"win"});
    EXPECT_EQ(Cards(table_, kDiscard), "7D 6C");
    EXPECT_EQ(Cards(table_, kStock), "-2C");
}

} // namespace
