// The table model: card numbers, and the operations the games build their rows with.
#include "Cardtable.h"

#include <gtest/gtest.h>

using namespace tablino;

namespace {

// The cases pin the card numbering: numbers run four to a rank, so 5 is rank 2 and 49 is rank 13,
// and within a rank the four places give suits 0, 1, 3 and 2. Suits 1 and 3 have colour 1, and
// suits 0 and 2 have colour 0.
TEST(CardNumbers, RankSuitAndColourFollowTheSheet)
{
    // Each case is a card number followed by its expected rank, suit and colour.
    struct Case {
        int32_t n, rank, suit, color;
    } cases[] = {
        {1, 1, 0, 0},  {2, 1, 1, 1},  {3, 1, 3, 1}, // columns 2 and 3 are exchanged
        {4, 1, 2, 0},  {5, 2, 0, 0},  {49, 13, 0, 0}, {51, 13, 3, 1}, {52, 13, 2, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RankOfCard(c.n), c.rank) << c.n;
        EXPECT_EQ(SuitOfCard(c.n), c.suit) << c.n;
        EXPECT_EQ(ColorOfSuit(SuitOfCard(c.n)), c.color) << c.n;
    }
    // Building a card number from the rank and suit taken from each of the 52 numbers must give
    // that number back, so the mapping is one to one over 1..52.
    for (int32_t n = 1; n <= 52; ++n)
        EXPECT_EQ(CardNumber(RankOfCard(n), SuitOfCard(n)), n);
}

// A table knows its cards before any cardset is cut: a saved game can be read and dealt without
// pictures, and cards are told apart by their numbers.
TEST(CardNumbers, EveryDeckPrototypeKnowsItsCardWithoutACardset)
{
    // A fresh table with no cardset loaded; the prototypes must already be complete.
    TCardtable table;
    for (int32_t n = 1; n <= 52; ++n) {
        const TPlayingCard &card = table.Deck[n];
        EXPECT_EQ(card.Number, n);
        EXPECT_EQ(card.Rank, RankOfCard(n)) << n;
        EXPECT_EQ(card.Suit, SuitOfCard(n)) << n;
        EXPECT_EQ(card.Color, card.Suit % 2) << n;
        // A prototype does not hold its picture; it points at the DeckImages slot with its own
        // number, so loading a cardset later fills in what every card shows.
        EXPECT_EQ(card.Image, &table.DeckImages[n]) << n;
        EXPECT_FALSE(card.FaceDown) << n;
    }
    EXPECT_EQ(table.Deck[3].Rank, 1);
    EXPECT_EQ(table.Deck[3].Suit, 3) << "sheet column 2 holds suit 3";
    EXPECT_EQ(table.Deck[52].Suit, 2);
    // Deck is indexed from 1, and slot 0 holds number 0.
    EXPECT_EQ(table.Deck[0].Number, 0) << "slot 0 is no card";

    // Rows are indexed from 1 as well, so the first card added lands in Cards[1].
    const int32_t r = table.NewRow();
    table.AddCard(table.Row(r), table.Deck[27], true);
    EXPECT_EQ(table.Row(r).Cards[1].Number, 27) << "a card in a row keeps its number";
    EXPECT_EQ(table.Row(r).Cards[1].Rank, 7);
}

class Model : public ::testing::Test {
protected:
    TCardtable table;
};

// A row card shares the deck's image pointer, and its face-down flag comes from the third argument
// of AddCard, not from the prototype.
TEST_F(Model, AddCardCopiesTheCardAndSetsItsSide)
{
    const int32_t r = table.NewRow();
    TPlayingCard card = table.Deck[7];
    table.AddCard(table.Row(r), table.Deck[7], true);
    table.AddCard(table.Row(r), table.Deck[52], false);
    const TRow &row = table.Row(r);
    ASSERT_EQ(row.Count, 2);
    EXPECT_EQ(row.Cards[1].Image, card.Image); // the deck's own image object
    EXPECT_TRUE(row.Cards[1].FaceDown);
    EXPECT_FALSE(row.Cards[2].FaceDown);
    EXPECT_FALSE(table.Deck[7].FaceDown) << "the prototype is not touched";
}

// Zero and negative counts leave the row alone, and a positive count takes that many cards off the
// top.
TEST_F(Model, RemoveCardsTakesOnlyAPositiveNumber)
{
    const int32_t r = table.NewRow();
    for (int i = 0; i < 5; ++i)
        table.AddCard(table.Row(r), table.Deck[i + 1], false);
    table.RemoveCards(table.Row(r), 0);
    table.RemoveCards(table.Row(r), -2);
    EXPECT_EQ(table.Row(r).Count, 5);
    table.RemoveCards(table.Row(r), 3);
    EXPECT_EQ(table.Row(r).Count, 2);
    // RemoveCards only lowers Count, so the third slot still holds its copy of card 3.
    EXPECT_EQ(table.Row(r).Cards[3].Image, table.Deck[3].Image) << "cards above Count are left as they are";
}

TEST_F(Model, NewRowStartsEmptyEvenWhereAnOldRowLay)
{
    const int32_t r = table.NewRow();
    TRow &row = table.Row(r);
    // Every field is set nonzero so that any field the reused slot carried over would show in the
    // sum below.
    row.X = 10, row.Y = 20, row.DY = 5, row.Kind = 4, row.SelStart = 1, row.Cover1 = 3;
    table.AddCard(row, table.Deck[1], false);
    table.ClearTable();
    EXPECT_EQ(table.RowCount, 0);
    EXPECT_EQ(table.NewRow(), 1);
    const TRow &fresh = table.Row(1);
    EXPECT_EQ(fresh.Count, 0);
    EXPECT_EQ(fresh.X + fresh.Y + fresh.DX + fresh.DY + fresh.Kind + fresh.SelStart + fresh.Cover1, 0);
}

// ClearTable zeroes RowCount, each row's Count and SelStart, and the four selection and memory
// indices, but it keeps RedealCount and QuatroFull.
TEST_F(Model, ClearTableResetsSelectionAndRowsButNotTheDealsCounters)
{
    for (int i = 0; i < 3; ++i)
        table.AddCard(table.Row(table.NewRow()), table.Deck[1], false);
    table.Row(2).SelStart = 1;
    table.SourceRow = 2, table.TargetRow = 3, table.MemoryFirst = 1, table.MemorySecond = 3;
    table.RedealCount = 2, table.QuatroFull = true;
    table.ClearTable();
    EXPECT_EQ(table.RowCount, 0);
    EXPECT_EQ(table.Row(2).Count, 0);
    EXPECT_EQ(table.Row(2).SelStart, 0);
    EXPECT_EQ(table.SourceRow + table.TargetRow + table.MemoryFirst + table.MemorySecond, 0);
    EXPECT_EQ(table.RedealCount, 2);
    EXPECT_TRUE(table.QuatroFull);
}

// ClearSelection resets SelStart on both the source and the target row before it zeroes both
// indices.
TEST_F(Model, ClearSelectionClearsSourceThenTarget)
{
    for (int i = 0; i < 6; ++i)
        table.NewRow();
    table.SourceRow = 2, table.Row(2).SelStart = 3;
    table.TargetRow = 5, table.Row(5).SelStart = 1;
    table.ClearSelection();
    EXPECT_EQ(table.SourceRow, 0);
    EXPECT_EQ(table.Row(2).SelStart, 0);
    EXPECT_EQ(table.TargetRow, 0);
    EXPECT_EQ(table.Row(5).SelStart, 0);
}

// When SourceRow is 0, ClearSelection leaves the target row and its SelStart as they were.
TEST_F(Model, ClearSelectionWithoutASourceLeavesTheTarget)
{
    for (int i = 0; i < 6; ++i)
        table.NewRow();
    table.TargetRow = 5, table.Row(5).SelStart = 2;
    table.ClearSelection();
    EXPECT_EQ(table.TargetRow, 5);
    EXPECT_EQ(table.Row(5).SelStart, 2);
}

} // namespace
