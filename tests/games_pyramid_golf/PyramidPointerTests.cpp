// Pyramid played with the pointer on a headless window, in drag 'n drop and in click-select mode: a
// prepared pyramid cleared to its win, and what a pair leaves on the screen.
#include "PlayFixture.h"

#include "Colors.h"
#include "Pyramid.h"

#include <string>
#include <vector>

using namespace tablino;
using namespace pgtest;

namespace {

constexpr int32_t kStock = pyramid::kStock;
constexpr int32_t kWaste = pyramid::kWaste;
constexpr int32_t kDiscard = pyramid::kDiscard;

class PyramidByPointer : public PlayFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        Start("PYRAMID");
        table_.DragDrop = GetParam();
    }

    // Lays out the covers as a game would have left them: each of the two positions below that holds a
    // card covers a position.
    void Cover()
    {
        for (int32_t p = 1; p <= 21; ++p) {
            int32_t j = 1;
            while (p > j * (j + 1) / 2)
                ++j;
            table_.Rows[p].Cover1 = table_.Rows[p + j].Count > 0 ? p + j : 0;
            table_.Rows[p].Cover2 = table_.Rows[p + j + 1].Count > 0 ? p + j + 1 : 0;
        }
    }

    // A press on row r that acts at once: the same in both modes.
    void Press(int32_t r) { Click(On(r)); }
    // Card `from` onto row `to`: a drag, or a click on each.
    void Move(int32_t from, int32_t to)
    {
        if (table_.DragDrop) {
            DragFromTo(On(from), On(to));
        } else {
            Click(On(from));
            Click(On(to));
        }
    }
};

TEST_P(PyramidByPointer, APreparedPyramidIsClearedToItsWin)
{
    Put({{16, "7D"}, {17, "JS"}, {22, "KC"}, {23, "6H"}, {24, "QH"}, {kWaste, "7S"}, {kStock, "-9C -8C -2C -AD -6C"}});
    Cover();

    Move(23, 24); // six and queen: no pair
    EXPECT_EQ(Cards(table_, 23), "6H");
    EXPECT_EQ(Cards(table_, 24), "QH");

    Press(22); // the king leaves alone; 16 is still under 23
    EXPECT_EQ(Cards(table_, 22), "");
    EXPECT_EQ(table_.Rows[16].Cover2, 23);
    Move(23, kWaste); // the next click lifts a card, whatever the mode
    EXPECT_EQ(Cards(table_, 23), "");
    EXPECT_EQ(Cards(table_, kWaste), "");
    Move(16, 17); // 17 is under 24 still
    EXPECT_EQ(Cards(table_, 17), "JS");

    Press(kStock);
    EXPECT_EQ(Cards(table_, kWaste), "6C");
    Move(kWaste, 16);
    Press(kStock);
    Move(24, kWaste); // the queen off 24 uncovers 17
    Press(kStock);
    EXPECT_TRUE(Sounds().empty()) << "refused drops are silent, and nothing is won yet";
    Move(kWaste, 17);

    for (int32_t p = 1; p <= 28; ++p)
        EXPECT_EQ(table_.Rows[p].Count, 0) << "position " << p;
    EXPECT_EQ(Cards(table_, kDiscard), "KC 6H 7S 6C 7D QH AD 2C JS");
    EXPECT_EQ(Cards(table_, kStock), "-9C -8C");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"win"});
    EXPECT_EQ(table_.SourceRow, 0);
    EXPECT_FALSE(drag_.Dragging);
}

// The target of a pair draws nothing once empty: its place is painted again, so the card is gone from
// the screen too, and the discard pile shows the pair on top. The card is grabbed high and let go low
// on a target higher up, so neither the drag picture nor the strips it left pass over the top of the
// target.
TEST_P(PyramidByPointer, APairLeavesNeitherCardOnTheScreen)
{
    Put({{11, "7D"}, {22, "6C"}, {kDiscard, "KS"}});
    Cover();
    window_.InvalidateAll();
    window_.Paint();
    const TRow &target = table_.Rows[11];
    const QPoint spot(target.X + table_.CardWidth * 9 / 10, target.Y + table_.CardHeight / 8);
    ASSERT_NE(window_.BackBuffer().pixel(spot), ToPixel(table_.BackgroundColor));

    const QPoint from = On(22), to(target.X + table_.CardWidth / 2, target.Y + table_.CardHeight * 7 / 8);
    if (table_.DragDrop) {
        FormMouseDown(table_, drag_, MouseButton::Left, from.x(), from.y(), rules_, window_);
        FormMouseMove(table_, drag_, to.x(), to.y(), window_);
        FormMouseUp(table_, drag_, to.x(), to.y(), rules_, window_);
    } else {
        Click(from);
        FormMouseDown(table_, drag_, MouseButton::Left, to.x(), to.y(), rules_, window_);
    }
    ASSERT_EQ(Cards(table_, kDiscard), "KS 6C 7D");
    const QRect place(target.X, target.Y, table_.CardWidth, table_.CardHeight);
    EXPECT_TRUE(QRegion(place).subtracted(window_.Pending()).isEmpty()) << "the whole place is painted again";
    const TRow &discard = table_.Rows[kDiscard];
    const QRect top(discard.CardX(3), discard.CardY(3), table_.CardWidth, table_.CardHeight);
    EXPECT_EQ(window_.BackBuffer().copy(top), window_.Pictures().Ready(table_, *table_.Deck[CardNumber(7, 1)].Image))
        << "the discard pile is drawn at once with the seven on top";
    window_.Paint();
    EXPECT_EQ(window_.BackBuffer().pixel(spot), ToPixel(table_.BackgroundColor));
}

INSTANTIATE_TEST_SUITE_P(BothModes, PyramidByPointer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "DragAndDrop" : "ClickSelect";
                         });

} // namespace
