// Quatro and Hanoi played to a win with the mouse on a headless window, in drag 'n drop and in
// click-select mode: hit testing, the real rules, the sounds and what the window shows.
#include "PlayFixture.h"

#include "GameStart.h"
#include "Quatro.h"
#include "QuatroGrid.h"

#include <array>
#include <string>

using namespace tablino;
using namespace tablino::quatro;
using namespace qhtest;

namespace {

std::string ModeName(const ::testing::TestParamInfo<bool> &info) { return info.param ? "DragAndDrop" : "ClickSelect"; }

class QuatroByPointer : public PointerFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        Start("QUATRO", GetParam());
    }
    bool ShowsMarker(int32_t place, const QImage &marker)
    {
        const QImage shown = Shown(place);
        return shown == marker.convertToFormat(shown.format());
    }
};

TEST_P(QuatroByPointer, TheRemovalPhaseToTheLastJackAndTheWin)
{
    PutGrid(table_, "KH QS QD KD | JC 7D TH JS | JH 5S 5C 3C | KC QH QC KS");
    SetCards(table_, kDeck, "JD TD");
    table_.QuatroFull = true;
    window_.InvalidateAll();
    window_.Paint();

    Click(OnTop(kDeck));
    EXPECT_EQ(Cards(table_, kDeck), "JD") << "a ten on the deck leaves by a click";
    Click(OnTop(kDeck));
    EXPECT_EQ(Cards(table_, kDeck), "JD") << "a jack on the deck is not lifted";
    EXPECT_EQ(ErrorSounds(), 1);

    Move(10, 6); // 5 and 7
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC 7D TH JS | JH 5S 5C 3C | KC QH QC KS") << "no pair: the 5 goes back";
    Move(12, 6); // 3 and 7
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC -- TH JS | JH 5S 5C -- | KC QH QC KS");
    EXPECT_TRUE(ShowsMarker(6, table_.EmptyImage)) << "the pair is gone from the window too";
    EXPECT_TRUE(ShowsMarker(12, table_.EmptyImage));
    Click(OnTop(7)); // a click marks anew: the jack on the deck has a free place now
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC -- -- JS | JH 5S 5C ## | KC QH QC KS") << "a ten leaves by a click";
    EXPECT_TRUE(ShowsMarker(12, table_.BlockedImage));
    Move(10, 11); // 5 and 5
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC -- -- JS | JH -- -- ## | KC QH QC KS");
    EXPECT_TRUE(table_.QuatroFull) << "drops and tens do not end the removal phase";

    Click(OnTop(6)); // no place for the jack: nothing moves, but the phase ends
    EXPECT_FALSE(table_.QuatroFull);
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC -- -- JS | JH -- -- ## | KC QH QC KS");
    EXPECT_EQ(Wins(), 0);

    Click(OnTop(12)); // taken as a new click in click-select mode too: the click on 6 left no selection
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC -- -- JS | JH -- -- JD | KC QH QC KS");
    EXPECT_EQ(Cards(table_, kDeck), "");
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(ErrorSounds(), 1) << "refused drops and clicks that act are silent";
}

TEST_P(QuatroByPointer, ADrawnDealShowsTheMarkedCornersAtOnce)
{
    // A deal seeded from a fixed clock that puts a king on top.
    for (uint32_t ticks = 1; ticks <= 200; ++ticks) {
        FixedClock clock(ticks);
        ASSERT_TRUE(DealGame(table_, QStringLiteral("QUATRO"), 0, window_));
        if (table_.Rows[kDeck].Cards[52].Rank == 13)
            break;
    }
    ASSERT_EQ(table_.Rows[kDeck].Cards[52].Rank, 13);
    window_.ShownSinceLastCheck();
    window_.Paint(); // nothing pending may paint over what the deal drew
    for (int32_t corner : {1, 4, 13, 16}) {
        SCOPED_TRACE(corner);
        EXPECT_EQ(table_.Rows[corner].Count, -1);
        EXPECT_TRUE(ShowsMarker(corner, table_.BlockedImage));
    }
    EXPECT_FALSE(ShowsMarker(6, table_.BlockedImage));
}

INSTANTIATE_TEST_SUITE_P(Modes, QuatroByPointer, ::testing::Bool(), ModeName);

class HanoiByPointer : public PointerFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        Start("HANOI", GetParam());
    }
    std::array<std::string, 3> Columns() const { return {Cards(table_, 1), Cards(table_, 2), Cards(table_, 3)}; }
};

TEST_P(HanoiByPointer, TheLastMovesToAWin)
{
    SetCards(table_, 1, "9S 8S 7S 6S 5S 4S 3S");
    SetCards(table_, 2, "AS");
    SetCards(table_, 3, "2S");
    window_.InvalidateAll();
    window_.Paint();
    using Columns3 = std::array<std::string, 3>;

    Move(3, 2);
    EXPECT_EQ(Columns(), (Columns3{"9S 8S 7S 6S 5S 4S 3S", "AS", "2S"})) << "a 2 does not go onto an ace";
    Move(2, 3);
    EXPECT_EQ(Columns(), (Columns3{"9S 8S 7S 6S 5S 4S 3S", "", "2S AS"}));
    EXPECT_EQ(ErrorSounds(), 0);

    // The 2 under the ace cannot be lifted.
    if (table_.DragDrop)
        DragFromTo(On(3, 1), OnTop(1));
    else
        Click(On(3, 1));
    EXPECT_EQ(ErrorSounds(), 1);
    EXPECT_EQ(table_.SourceRow, 0);
    EXPECT_EQ(Columns(), (Columns3{"9S 8S 7S 6S 5S 4S 3S", "", "2S AS"}));

    Move(3, 2); // into the empty column
    Move(3, 1);
    EXPECT_EQ(Columns(), (Columns3{"9S 8S 7S 6S 5S 4S 3S 2S", "AS", ""}));
    EXPECT_EQ(Wins(), 0);
    Move(2, 1);
    EXPECT_EQ(Columns(), (Columns3{"9S 8S 7S 6S 5S 4S 3S 2S AS", "", ""}));
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(ErrorSounds(), 1);
    const TRow &won = table_.Rows[1];
    const QImage top = window_.BackBuffer().copy(won.X, won.Y + 8 * won.DY, table_.CardWidth, table_.CardHeight);
    const QImage ace = window_.Pictures().Ready(table_, *Card(table_, "AS").Image);
    EXPECT_EQ(top, ace.convertToFormat(top.format())) << "the ace is drawn on top of the column";
}

INSTANTIATE_TEST_SUITE_P(Modes, HanoiByPointer, ::testing::Bool(), ModeName);

} // namespace
