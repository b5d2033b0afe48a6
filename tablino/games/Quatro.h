// Quatro: a grid of four by four places beside a face-up deck. The twelve places on the rim of the grid
// belong to the court cards (kings in the corners, queens in the middle of the top and bottom lines,
// jacks at the ends of the two middle lines); number cards may go on any empty place. While the grid
// is filling, a click on an empty place puts the deck's top card there; once all sixteen places hold a
// card, a 10 leaves the game by a click and two number cards adding up to 10 by a drop of one on the
// other, until a click on an emptied place fills it again. Court cards, once placed, stay. The game is
// won when every court place holds its court card.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Quatro table: the grid places line by line, then the deck.
namespace quatro {
constexpr int32_t kPlaces = 16; // 1..16: place 4 × (line - 1) + column, lines and columns 1..4
constexpr int32_t kPerLine = 4;
constexpr int32_t kDeck = 17;
} // namespace quatro

// While the deck's top card is a court card, each empty place of that card's group is marked (Count
// -1, drawn with the blocked picture) and drawn at once; marks of the other groups are left as they
// are: placing a court card is what takes its group's marks away.
void MarkCourtPlaces(TCardtable &table, TableWindow &window);

class Quatro final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    // The whole deck face up onto row 17, then the court places of its top card marked.
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool IsWon(const TCardtable &table) const override;
    // The grid lies in columns 2 to 5, the deck in column 0.
    int32_t Columns() const override { return 6; }
    int64_t UsedHeight(const Geometry &geometry) const override;
    // A layout follows a resize and a new cardset too; the marks are set anew there (the full repaint
    // that follows every layout draws them).
    void AfterLayout(TCardtable &table) const override;
};

} // namespace tablino
