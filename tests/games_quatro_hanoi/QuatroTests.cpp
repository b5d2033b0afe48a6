// Quatro on prepared tables through the rule entry points: the deal, which places take which card,
// the court places marked and unmarked as the grid fills, the two phases, tens removed by a click,
// pairs adding to 10 removed by a drop, the win, and where the layout puts the seventeen rows.
#include "PlayFixture.h"
#include "QuatroGrid.h"

#include "Layout.h"
#include "Quatro.h"
#include "Rules.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace tablino;
using namespace tablino::quatro;
using namespace qhtest;

namespace {

// Sixteen empty, unmarked places: the fill-phase start for most cases, and the grid a deal leaves
// when its top card is a number card.
const char *const kEmptyGrid = "-- -- -- -- | -- -- -- -- | -- -- -- -- | -- -- -- --";
// Sixteen cards: the removal phase. Every court card on its place but one jack: a 6 lies on place 12.
const char *const kFullGrid = "KH QS 3C KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC KS";

// Places count from 1, left to right along each line. In kFullGrid, KH is place 1 and the ten is
// on place 7. The 3 and 7 that the drops pair are on places 3 and 6, and the two fives on places
// 10 and 11. Each test builds its table with Put rather than dealing it, drives it through Select,
// Drop, CheckWin or LayoutTable, and reads the result back as grid text.
class QuatroTest : public RuleFixture {
protected:
    QuatroTest() : RuleFixture("QUATRO") {}

    // The deck text lists cards bottom first, so its last card is on top: in "4C TD" the ten is
    // the card a click or drop reaches. Put lays out cards and marks exactly as written and marks
    // nothing itself. Tests that need the marks a deal leaves call MarkCourtPlaces.
    void Put(const std::string &grid, const std::string &deck, bool full)
    {
        PutGrid(table_, grid);
        SetCards(table_, kDeck, deck);
        // The phase is set here, not worked out from the grid. That lets a case start in the
        // removal phase with empty places, as several click cases do.
        table_.QuatroFull = full;
    }
    // The same bottom-to-top text that Put takes; an empty deck gives an empty string.
    std::string DeckCards() const { return Cards(table_, kDeck); }
};

TEST_F(QuatroTest, TheDealLaysTheWholeDeckFaceUpAndMarksThePlacesOfItsTopCourtCard)
{
    // Deals seeded from a fixed clock, until a king, a queen, a jack and a number card have been on top.
    std::set<int32_t> tops;
    // The set holds each rank once, so the three counts add to 3 only when jack (11), queen (12)
    // and king (13) have all been on top. A size above 3 then needs one more rank, a number card.
    // For example, tops {7, 11, 12, 13} gives 3 with size 4.
    const auto allSeen = [&tops] { return tops.count(11) + tops.count(12) + tops.count(13) == 3 && tops.size() > 3; };
    // Each tick value seeds a different deal. The loop stops once all four kinds have been seen,
    // and the bound of 400 keeps it finite; the check after the loop fails if they never were.
    for (uint32_t ticks = 1; ticks <= 400 && !allSeen(); ++ticks) {
        SCOPED_TRACE(ticks);
        FixedClock clock(ticks);
        // Set to the removal phase first, so the check below shows that the deal itself puts the
        // table back into the fill phase.
        table_.QuatroFull = true;
        Deal(table_, "QUATRO");
        EXPECT_FALSE(table_.QuatroFull);
        EXPECT_EQ(table_.FanPercent, 9);
        EXPECT_EQ(table_.GapPercent, 2);
        // Sixteen places and the deck. This is asserted because the row loop and the kDeck index
        // below rely on it.
        ASSERT_EQ(table_.RowCount, 17);
        for (int32_t r = 1; r <= 17; ++r)
            EXPECT_EQ(table_.Rows[r].Kind, r == kDeck ? kStockRow : kTableauRow) << "row " << r;
        const TRow &deck = table_.Rows[kDeck];
        // The deal lays all 52 cards on the deck and none in the grid.
        ASSERT_EQ(deck.Count, 52);
        for (int32_t i = 1; i <= 52; ++i) {
            EXPECT_FALSE(deck.Cards[i].FaceDown);
            // Row cards count from 1 and Order counts from 0, so deck card i is Order[i - 1] and
            // card 52 is the last of Order.
            EXPECT_EQ(deck.Cards[i].Number, table_.Order[i - 1]) << "Order[51] lies on top";
        }
        // Every card number from 1 to 52 appears exactly once; index 0 of the vector is not
        // checked.
        const std::vector<int32_t> counts = CountCardNumbers(table_);
        for (int32_t n = 1; n <= 52; ++n)
            EXPECT_EQ(counts[static_cast<size_t>(n)], 1) << "card " << n;

        // Only the rank of the top card decides which places get marked.
        const int32_t top = deck.Cards[52].Rank;
        tops.insert(top);
        // Kings take the corners (1, 4, 13, 16), queens the middle of the top and bottom lines (2,
        // 3, 14, 15), and jacks the ends of the middle lines (5, 8, 9, 12). Any other rank leaves
        // every place unmarked.
        const char *expected = top == 13   ? "## -- -- ## | -- -- -- -- | -- -- -- -- | ## -- -- ##"
                               : top == 12 ? "-- ## ## -- | -- -- -- -- | -- -- -- -- | -- ## ## --"
                               : top == 11 ? "-- -- -- -- | ## -- -- ## | ## -- -- ## | -- -- -- --"
                                           : kEmptyGrid;
        EXPECT_EQ(Grid(table_), expected) << "top card rank " << top;
    }
    EXPECT_TRUE(allSeen());
}

// Each court card goes only to its own four places; any other card to any empty place. A click that
// moves nothing still acts: no sound.
TEST_F(QuatroTest, WhichPlacesTakeTheDecksTopCard)
{
    // The card placed and the places that take it. The ten is listed with the number cards because
    // in the fill phase it is placed like them.
    struct Case {
        const char *card;
        std::vector<int32_t> places;
    } cases[] = {
        {"KH", {1, 4, 13, 16}},
        {"QS", {2, 3, 14, 15}},
        {"JD", {5, 8, 9, 12}},
        {"7C", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"TC", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    // Every card is tried on every place, and Put resets the table each time, so no click's result
    // carries into the next.
    for (const Case &c : cases)
        for (int32_t p = 1; p <= kPlaces; ++p) {
            SCOPED_TRACE(std::string(c.card) + " on place " + std::to_string(p));
            // The card under test lies on a 2C, in the fill phase.
            Put(kEmptyGrid, std::string("2C ") + c.card, false);
            const bool takes = std::find(c.places.begin(), c.places.end(), p) != c.places.end();
            EXPECT_EQ(Select(p), kActed);
            EXPECT_EQ(Cards(table_, p), takes ? c.card : "");
            // A refused card stays on top of the deck, above the 2C.
            EXPECT_EQ(DeckCards(), takes ? "2C" : std::string("2C ") + c.card);
            EXPECT_EQ(table_.SourceRow, 0) << "nothing is left selected";
            // One card on an otherwise empty grid leaves fifteen places empty, so the phase never
            // changes here.
            EXPECT_FALSE(table_.QuatroFull);
        }
}

// The grid filling click by click: the marks follow the court card on top of the deck.
TEST_F(QuatroTest, CourtPlacesAreMarkedAndUnmarkedAsTheGridFills)
{
    // KH is on top, then KD, 5C, QS and 4C. The steps therefore meet two kings, a number card, a
    // queen and another number card, in that order.
    Put(kEmptyGrid, "4C QS 5C KD KH", false);
    MarkCourtPlaces(table_, window_); // as the deal ends
    ASSERT_EQ(Grid(table_), "## -- -- ## | -- -- -- -- | -- -- -- -- | ## -- -- ##");
    // Each step clicks one place and gives the grid and deck expected afterwards. The steps share
    // one table, so each starts from the result of the one before.
    struct Step {
        const char *what;
        int32_t place;
        const char *grid, *deck;
    } steps[] = {
        {"a king onto a marked corner; the next king marks the other corners again", 1,
         "KH -- -- ## | -- -- -- -- | -- -- -- -- | ## -- -- ##", "4C QS 5C KD"},
        {"a king refused by a middle place", 6, "KH -- -- ## | -- -- -- -- | -- -- -- -- | ## -- -- ##", "4C QS 5C KD"},
        {"the second king; a number card follows, so the corners lose their marks", 16,
         "KH -- -- -- | -- -- -- -- | -- -- -- -- | -- -- -- KD", "4C QS 5C"},
        {"a number card on a corner; the queen now on top marks her places", 13,
         "KH ## ## -- | -- -- -- -- | -- -- -- -- | 5C ## ## KD", "4C QS"},
        {"the queen; her other places lose their marks", 14, "KH -- -- -- | -- -- -- -- | -- -- -- -- | 5C QS -- KD",
         "4C"},
        {"the last card", 6, "KH -- -- -- | -- 4C -- -- | -- -- -- -- | 5C QS -- KD", ""},
        {"an empty deck fills nothing", 7, "KH -- -- -- | -- 4C -- -- | -- -- -- -- | 5C QS -- KD", ""},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(Select(step.place), kActed);
        EXPECT_EQ(Grid(table_), step.grid);
        EXPECT_EQ(DeckCards(), step.deck);
        EXPECT_FALSE(table_.QuatroFull);
    }
    // No click along the way counted a win: the grid never holds all twelve court cards.
    EXPECT_EQ(Wins(), 0);
}

TEST_F(QuatroTest, JacksMarkTheEndsOfTheMiddleLinesAndMarksOfOtherGroupsStay)
{
    // Corner 1 is marked and jack place 12 holds a 9 while a jack is on top. Marking must keep the
    // first and leave the second alone.
    Put("## -- -- -- | -- -- -- -- | -- -- -- 9S | -- -- -- --", "2C JD", false);
    MarkCourtPlaces(table_, window_);
    EXPECT_EQ(Grid(table_), "## -- -- -- | ## -- -- ## | ## -- -- 9S | -- -- -- --")
        << "a taken jack place stays as it is; a corner's mark is not the jacks' to take";
    // Placing the jack on place 8 clears the other jack marks at 5 and 9. The 2C now on top marks
    // nothing, and corner 1 keeps the mark of the kings' group.
    EXPECT_EQ(Select(8), kActed);
    EXPECT_EQ(Grid(table_), "## -- -- -- | -- -- -- JD | -- -- -- 9S | -- -- -- --");
}

// In the fill phase nothing is lifted and no ten leaves the game.
TEST_F(QuatroTest, WhileTheGridFillsCardsAreRefused)
{
    // A court card (place 1), a ten (place 6), a number card (place 10) and a ten on top of the
    // deck. In the fill phase every click on these is refused and changes nothing.
    Put("KH -- -- -- | -- TH -- -- | -- 3C -- -- | -- -- -- --", "2C TD", false);
    for (int32_t r : {1, 6, 10, kDeck}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Select(r), kRefused);
        EXPECT_EQ(Grid(table_), "KH -- -- -- | -- TH -- -- | -- 3C -- -- | -- -- -- --");
        EXPECT_EQ(DeckCards(), "2C TD");
    }
}

TEST_F(QuatroTest, TheSixteenthCardBeginsTheRemovalPhase)
{
    // Place 7 is the only empty place and TH is on top, so one click fills the grid.
    Put("KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "TD TH", false);
    // The click that fills the sixteenth place also switches to the removal phase, so the very
    // next click can take the TD from the deck.
    EXPECT_EQ(Select(7), kActed);
    EXPECT_EQ(Grid(table_), kFullGrid);
    EXPECT_TRUE(table_.QuatroFull);
    EXPECT_EQ(Select(kDeck), kActed) << "now the ten on the deck goes";
    EXPECT_EQ(DeckCards(), "");
}

// Clicks in the removal phase, each on the full grid with changes.
TEST_F(QuatroTest, ClicksInTheRemovalPhase)
{
    // One click per case: the row clicked, the result Select must return, and the grid, deck and
    // phase afterwards.
    struct Case {
        const char *name;
        const char *grid, *deck;
        int32_t row;
        SelectResult result;
        const char *gridAfter, *deckAfter;
        bool fullAfter;
    } cases[] = {
        {"a ten in the grid leaves the game", kFullGrid, "4C TD", 7, kActed,
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "4C TD", true},
        {"a ten on the deck leaves the game", kFullGrid, "4C TD", kDeck, kActed, kFullGrid, "4C", true},
        {"a number card is lifted", kFullGrid, "4C TD", 6, kPicked, kFullGrid, "4C TD", true},
        {"a court card is lifted too", kFullGrid, "4C TD", 1, kPicked, kFullGrid, "4C TD", true},
        {"the deck's card is not lifted", kFullGrid, "TD 4C", kDeck, kRefused, kFullGrid, "TD 4C", true},
        {"an emptied place ends the phase and takes the deck's card in the same click",
         "KH QS 3C KD | JC -- -- JS | JH 5S 5C 6D | KC QH QC KS", "4C 9D", 7, kActed,
         "KH QS 3C KD | JC -- 9D JS | JH 5S 5C 6D | KC QH QC KS", "4C", false},
        {"filling the only empty place begins the removal phase again",
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "4C 9D", 7, kActed,
         "KH QS 3C KD | JC 7D 9D JS | JH 5S 5C 6D | KC QH QC KS", "4C", true},
        {"a marked place takes its court card", "KH QS ## KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC KS", "4C QD", 3,
         kActed, "KH QS QD KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC KS", "4C", true},
        {"an emptied place with the deck empty only ends the phase",
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "", 7, kActed,
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "", false},
        {"a court card refused by an emptied place still ends the phase",
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "4C JD", 7, kActed,
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "4C JD", false},
    };
    // Example: with places 6 and 7 empty and 9D on top, clicking 7 places the 9D and ends the
    // phase, since place 6 is still empty. With only place 7 empty, the same click fills the grid
    // and the phase stays.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts in the removal phase, even those whose grid has empty places; that is
        // how the emptied-place cases are reached.
        Put(c.grid, c.deck, true);
        EXPECT_EQ(Select(c.row), c.result);
        EXPECT_EQ(Grid(table_), c.gridAfter);
        EXPECT_EQ(DeckCards(), c.deckAfter);
        EXPECT_EQ(table_.QuatroFull, c.fullAfter);
        // A lifted card stays selected on the row that was clicked, ready for a drop.
        if (c.result == kPicked) {
            EXPECT_EQ(table_.SourceRow, c.row) << "the card is lifted";
        }
        if (c.result == kActed) {
            EXPECT_EQ(table_.SourceRow, 0) << "a click that acted leaves no selection";
        }
        // Put does not touch the selection, so a card lifted in one case is cleared here before
        // the next case.
        table_.ClearSelection();
    }
}

// Drops in the removal phase, each on the full grid with changes: a pair adding up to 10 leaves the
// game; nothing else moves, and a drop never changes the phase.
TEST_F(QuatroTest, PairsAddingUpToTenLeaveTheGameByADrop)
{
    // Each case drags the top card of one row onto another and says whether the pair left the
    // game. With "4C TD" the deck's top is the ten: 6 + 10 = 16, and the 4 beneath it is never
    // reached.
    struct Case {
        const char *name;
        const char *grid, *deck;
        int32_t from, to;
        bool moved;
        const char *gridAfter, *deckAfter;
    } cases[] = {
        {"a 3 on a 7", kFullGrid, "TD 4C", 3, 6, true, "KH QS -- KD | JC -- TH JS | JH 5S 5C 6D | KC QH QC KS",
         "TD 4C"},
        {"a 7 on a 3", kFullGrid, "TD 4C", 6, 3, true, "KH QS -- KD | JC -- TH JS | JH 5S 5C 6D | KC QH QC KS",
         "TD 4C"},
        {"a 5 on a 5", kFullGrid, "TD 4C", 10, 11, true, "KH QS 3C KD | JC 7D TH JS | JH -- -- 6D | KC QH QC KS",
         "TD 4C"},
        {"a 6 on the deck's 4", kFullGrid, "TD 4C", 12, kDeck, true,
         "KH QS 3C KD | JC 7D TH JS | JH 5S 5C -- | KC QH QC KS", "TD"},
        {"an ace on a 9", "KH QS AC KD | JC 9D TH JS | JH 5S 5C 6D | KC QH QC KS", "TD 4C", 3, 6, true,
         "KH QS -- KD | JC -- TH JS | JH 5S 5C 6D | KC QH QC KS", "TD 4C"},
        {"a 7 on a 5 makes 12", kFullGrid, "TD 4C", 6, 10, false, kFullGrid, "TD 4C"},
        {"a 5 on itself", kFullGrid, "TD 4C", 10, 10, false, kFullGrid, "TD 4C"},
        {"a 6 on the deck's 10, under which a 4 lies", kFullGrid, "4C TD", 12, kDeck, false, kFullGrid, "4C TD"},
        {"a court card never pairs", "KH QS 3C KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC AS", "TD 4C", 15, 16, false,
         "KH QS 3C KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC AS", "TD 4C"},
        {"onto an empty place", "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "TD 4C", 3, 7, false,
         "KH QS 3C KD | JC 7D -- JS | JH 5S 5C 6D | KC QH QC KS", "TD 4C"},
        {"onto a marked place", "KH QS ## KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC KS", "TD QD", 6, 3, false,
         "KH QS ## KD | JC 7D TH JS | JH 5S 5C 6D | KC QH QC KS", "TD QD"},
        {"onto the empty deck", kFullGrid, "", 6, kDeck, false, kFullGrid, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.grid, c.deck, true);
        // The card index passed is the count of the from row, which is its top card. When a pair
        // goes, both cards leave, so a drop empties one place and either a second place or the top
        // of the deck.
        EXPECT_EQ(Drop(c.from, table_.Rows[c.from].Count, c.to), c.moved);
        EXPECT_EQ(Grid(table_), c.gridAfter);
        EXPECT_EQ(DeckCards(), c.deckAfter);
        EXPECT_TRUE(table_.QuatroFull);
    }
}

TEST_F(QuatroTest, TheTwelfthCourtCardOnItsPlaceWinsAtOnce)
{
    // Eleven court cards are on their places, place 8 is marked and empty, and JS is on top: one
    // click from the win.
    Put("KH QS QD KD | JC -- TH ## | JH 5S -- JD | KC QH QC KS", "4C JS", false);
    // Eleven of twelve is not yet a win.
    EXPECT_FALSE(CheckWin(table_, window_));
    EXPECT_EQ(Select(8), kActed);
    EXPECT_EQ(Grid(table_), "KH QS QD KD | JC -- TH JS | JH 5S -- JD | KC QH QC KS");
    EXPECT_EQ(Wins(), 1) << "the win shows at the end of the click that placed the card";
    // Place 2 is taken and the table is in the fill phase, so the click is refused; the win is
    // still counted at its end.
    EXPECT_EQ(Select(2), kRefused);
    EXPECT_EQ(Wins(), 2) << "and again after every later click";
}

TEST_F(QuatroTest, WonOnlyWithEveryCourtCardOnItsOwnPlace)
{
    struct Case {
        const char *name, *grid, *deck;
        bool won;
    } cases[] = {
        {"the middle places and the deck do not matter", "KH QS QD KD | JC -- 4S JS | JH 7H -- JD | KC QH QC KS",
         "AC 2C", true},
        {"all sixteen places full", "KH QS QD KD | JC 3C 4S JS | JH 7H TC JD | KC QH QC KS", "", true},
        {"a number card on a jack place", "KH QS QD KD | JC -- -- JS | JH -- -- 6D | KC QH QC KS", "", false},
        {"a king and a queen exchanged", "QS KH QD KD | JC -- -- JS | JH -- -- JD | KC QH QC KS", "", false},
        {"a jack in a queen's place", "KH JS QD KD | JC -- -- QS | JH -- -- JD | KC QH QC KS", "", false},
        {"an empty court place", "KH QS QD KD | JC -- -- JS | JH -- -- JD | KC QH -- KS", "QC", false},
        {"a marked court place", "KH QS QD KD | JC -- -- JS | JH -- -- JD | KC QH ## KS", "QC", false},
    };
    // The winning grids mix suits freely: any king on any corner and any queen on any queen place.
    // Only the rank is checked against the place.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.grid, c.deck, false);
        EXPECT_EQ(CheckWin(table_, window_), c.won);
    }
    // A grid that would win, before a second king is added to place 1.
    Put("KH QS QD KD | JC -- -- JS | JH -- -- JD | KC QH QC KS", "", false);
    table_.AddCard(table_.Rows[1], Card(table_, "KS"), false);
    EXPECT_FALSE(CheckWin(table_, window_)) << "a court place holds one card";
}

// X, Y, DX and DY of every row at a card size without a cardset; the vertical pitch uses the
// horizontal gap, and the deck's offset of one and a half pitches rounds halves to even.
TEST_F(QuatroTest, TheLayoutPlacesTheGridBesideTheDeck)
{
    table_.CardWidth = 71, table_.CardHeight = 98; // gx 1, P 72, pitch 99
    LayoutTable(table_, 20, window_);              // 1000 × 680 for the cards
    EXPECT_EQ(table_.CardWidth, 71) << "no cardset: the size is kept";
    EXPECT_EQ(table_.OriginX, 284); // (1000 - 6 × 72) / 2
    EXPECT_EQ(table_.OriginY, 142); // (680 - 4 × 99) / 2
    // The grid's first column is two pitches right of the origin (284 + 2 × 72 = 428) and its last
    // column five pitches (644). Its lines are one pitch of 99 apart (142, 241, 340, 439). The
    // deck keeps the origin's x, with the column between left empty.
    struct Place {
        int32_t row, x, y;
    } places[] = {
        {1, 428, 142},  {4, 644, 142},  {5, 428, 241},  {7, 572, 241},
        {12, 644, 340}, {13, 428, 439}, {16, 644, 439}, {kDeck, 284, 290}, // 142 + Nearest(148.5)
    };
    for (const Place &p : places) {
        const TRow &row = table_.Rows[p.row];
        // DX and DY are zero in every row checked, so no row fans its cards. The four values are
        // compared as one array so a failure shows them together.
        EXPECT_EQ((std::array<int32_t, 4>{row.X, row.Y, row.DX, row.DY}), (std::array<int32_t, 4>{p.x, p.y, 0, 0}))
            << "row " << p.row;
    }
}

// The layout runs at every resize and after a cardset is opened; it ends by marking anew.
TEST_F(QuatroTest, TheLayoutMarksTheCourtPlacesAnew)
{
    // KS is on top and place 13 holds a 3C, so the layout marks only the three free corners.
    Put("-- -- -- -- | -- -- -- -- | -- -- -- -- | 3C -- -- --", "2C KS", false);
    LayoutTable(table_, 20, window_);
    EXPECT_EQ(Grid(table_), "## -- -- ## | -- -- -- -- | -- -- -- -- | 3C -- -- ##");
    // With a number card on top nothing new is marked, and corner 1 keeps the mark it already had.
    Put("## -- -- -- | -- -- -- -- | -- -- -- -- | -- -- -- --", "KS 2C", false);
    LayoutTable(table_, 20, window_);
    EXPECT_EQ(Grid(table_), "## -- -- -- | -- -- -- -- | -- -- -- -- | -- -- -- --") << "marks are only added";

    TCardtable fresh; // as at start-up: Quatro chosen, nothing dealt yet
    fresh.GamePlayed = QStringLiteral("QUATRO");
    fresh.CardWidth = 71, fresh.CardHeight = 96;
    LayoutTable(fresh, 20, window_);
    // On an undealt table the layout makes no rows; the count stays 0.
    EXPECT_EQ(fresh.RowCount, 0);
}

} // namespace
