// Memory and Find it played with the pointer to a win, in drag 'n drop and in click-select mode. Every
// row of both games acts on a click and nothing is ever lifted: in either mode each click runs the
// select rule once, a refused one sounds, and the winning click shows the win once.
#include "ClickTable.h"

#include "FindIt.h"
#include "Memory.h"

#include <map>
#include <vector>

using namespace tablino;
using namespace mftest;

namespace {

class PointerPlay : public ClickTable, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ClickTable::SetUp();
        table_.DragDrop = GetParam();
    }

    // A click with the pointer; it never starts a drag, and the window, once repainted, shows every row
    // as it is: a face, a back or the empty marker.
    void Play(int32_t r)
    {
        PointerClick(r);
        EXPECT_FALSE(drag_.Dragging);
        EXPECT_TRUE(table_.DragImage.isNull()) << "nothing is lifted";
        window_.Paint();
        for (int32_t k = 1; k <= table_.RowCount; ++k) {
            const TRow &row = table_.Rows[k];
            const QImage &shown = row.Count == 0                  ? table_.EmptyImage
                                  : row.Cards[row.Count].FaceDown ? table_.BackImage
                                                                  : *row.Cards[row.Count].Image;
            EXPECT_TRUE(Shows(k, shown)) << "row " << k << " after a click on row " << r;
        }
    }
};

TEST_P(PointerPlay, MemoryWithAMismatchAndAPairToTheWin)
{
    Start("MEMORY");
    Put({{1, "-5H"}, {2, "-KC"}, {3, "-5H"}, {4, "-KC"}});
    window_.InvalidateAll();
    window_.Paint();
    struct Step {
        int32_t click;
        const char *rows; // rows 1 to 4 after the click
        int32_t first, second;
    };
    const Step steps[] = {
        {1, "5H|-KC|-5H|-KC", 1, 0}, {1, "5H|-KC|-5H|-KC", 1, 0}, // refused: the card is up
        {2, "5H|KC|-5H|-KC", 1, 2},                               // no pair, both stay up
        {2, "5H|KC|-5H|-KC", 1, 2},                               // refused: a card of the open pair
        {3, "-5H|-KC|5H|-KC", 3, 0}, // the mismatch is hidden on the click that turns the next card
        {1, "5H|-KC|5H|-KC", 3, 1},  {2, "|KC||-KC", 2, 0}, // the pair goes on the next click
        {4, "|KC||KC", 2, 4},                               // the last pair: won while it shows
    };
    for (const Step &s : steps) {
        ASSERT_EQ(WinSounds(), 0) << "before the last card";
        Play(s.click);
        EXPECT_EQ(Cards(table_, 1) + "|" + Cards(table_, 2) + "|" + Cards(table_, 3) + "|" + Cards(table_, 4), s.rows)
            << "after a click on " << s.click;
        EXPECT_EQ(table_.MemoryFirst, s.first) << "after a click on " << s.click;
        EXPECT_EQ(table_.MemorySecond, s.second) << "after a click on " << s.click;
    }
    EXPECT_EQ(WinSounds(), 1) << "the winning click shows the win once";
    EXPECT_EQ(ErrorSounds(), 2) << "each refused click sounds, even right after one that acted";

    Play(3); // an empty place
    EXPECT_EQ(Cards(table_, 2) + "|" + Cards(table_, 4), "KC|KC");
    EXPECT_EQ(ErrorSounds(), 3);
    EXPECT_EQ(WinSounds(), 2) << "the win shows again, once";
}

TEST_P(PointerPlay, AWholeMemoryDealToTheWin)
{
    Deal(table_, "MEMORY");
    window_.InvalidateAll();
    window_.Paint();
    std::map<int32_t, std::vector<int32_t>> places; // card number -> its two places
    for (int32_t r = 1; r <= memory::kPlaces; ++r)
        places[table_.Rows[r].Cards[1].Number].push_back(r);
    ASSERT_EQ(places.size(), 16u);
    int32_t pairs = 0;
    for (const auto &[number, rows] : places) {
        ASSERT_EQ(rows.size(), 2u);
        ASSERT_EQ(WinSounds(), 0);
        Play(rows[0]);
        if (pairs > 0) {
            EXPECT_EQ(table_.MemorySecond, 0) << "the last pair went on this click";
            EXPECT_EQ(table_.MemoryFirst, rows[0]);
        }
        Play(rows[1]);
        EXPECT_EQ(table_.MemoryFirst, rows[0]);
        EXPECT_EQ(table_.MemorySecond, rows[1]);
        ++pairs;
    }
    EXPECT_EQ(WinSounds(), 1);
    EXPECT_EQ(ErrorSounds(), 0);
    int32_t left = 0;
    for (int32_t r = 1; r <= memory::kPlaces; ++r)
        left += table_.Rows[r].Count;
    EXPECT_EQ(left, 2) << "the last pair still lies face up";
}

TEST_P(PointerPlay, AWholeFindItDealToTheWinWithWrongClicksOnTheWay)
{
    Deal(table_, "FINDIT");
    window_.InvalidateAll();
    window_.Paint();
    const TRow &pile = table_.Rows[findit::kPile];
    int32_t refused = 0;
    for (int32_t found = 1; found <= findit::kPlaces; ++found) {
        ASSERT_EQ(WinSounds(), 0);
        int32_t match = 0, wrong = 0;
        for (int32_t r = 1; r <= findit::kPlaces; ++r) {
            if (table_.Rows[r].Count == 0)
                continue;
            if (table_.Rows[r].Cards[1].Number == pile.Cards[pile.Count].Number)
                match = r;
            else
                wrong = r;
        }
        ASSERT_NE(match, 0);
        const std::string before = Snapshot();
        if (found % 3 == 0) {
            Play(findit::kPile); // the pile never matches itself
            EXPECT_EQ(Snapshot(), before);
            ++refused;
        }
        if (wrong != 0 && found % 2 == 0) {
            Play(wrong);
            EXPECT_EQ(Snapshot(), before);
            ++refused;
        }
        Play(match);
        EXPECT_EQ(table_.Rows[match].Count, 0);
        EXPECT_EQ(pile.Count, findit::kPlaces - found);
    }
    EXPECT_EQ(WinSounds(), 1);
    EXPECT_EQ(ErrorSounds(), refused);
}

INSTANTIATE_TEST_SUITE_P(BothModes, PointerPlay, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return info.param ? "DragAndDrop" : "ClickSelect";
});

} // namespace
