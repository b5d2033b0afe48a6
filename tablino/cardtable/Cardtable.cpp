/*
 * Fills the deck prototypes and keeps the rows and the selection: rows and cards count from 1, a
 * row's Count is its top card, and a SourceRow or TargetRow of 0 means none.
 */
#include "Cardtable.h"

namespace tablino {

TCardtable::TCardtable()
{
    for (int32_t n = 1; n <= 52; ++n) {
        TPlayingCard &card = Deck[n];
        // A pointer into DeckImages, so cards copied from this prototype show whatever picture is
        // cut there later.
        card.Image = &DeckImages[n];
        card.Number = n;
        card.Rank = RankOfCard(n);
        card.Suit = SuitOfCard(n);
        card.Color = ColorOfSuit(card.Suit);
    }
}

void TCardtable::AddCard(TRow &row, const TPlayingCard &card, bool faceDown)
{
    ++row.Count;
    row.Cards[row.Count] = card;
    row.Cards[row.Count].FaceDown = faceDown;
}

void TCardtable::RemoveCards(TRow &row, int32_t n)
{
    // Only Count shrinks; an n of zero or less leaves the row as it is.
    if (n > 0)
        row.Count -= n;
}

int32_t TCardtable::NewRow()
{
    ++RowCount;
    Rows[RowCount] = TRow{};
    return RowCount;
}

void TCardtable::ClearTable()
{
    for (int32_t r = 1; r <= RowCount; ++r) {
        Rows[r].SelStart = 0;
        Rows[r].Count = 0;
    }
    SourceRow = 0;
    TargetRow = 0;
    MemoryFirst = 0;
    MemorySecond = 0;
    RowCount = 0;
}

void TCardtable::ClearSelection()
{
    if (SourceRow <= 0)
        return; // nothing is cleared, not even a target
    Rows[SourceRow].SelStart = 0;
    SourceRow = 0;
    if (TargetRow > 0) {
        Rows[TargetRow].SelStart = 0;
        TargetRow = 0;
    }
}

} // namespace tablino
