// Golf: seven columns of five face-up cards, a stock and a waste. A click moves a column's top card
// onto the waste when it is one rank above or below the waste's top card, whatever its suit and
// without a wrap from king to ace; a click on the stock turns its next card onto the waste. Nothing is
// ever lifted or dragged, and the stock is never refilled. Won when the seven columns are empty.
#pragma once

#include "Game.h"

namespace tablino {

// Rows of the Golf table.
namespace golf {
constexpr int32_t kStock = 1;
constexpr int32_t kWaste = 2; // fanned to the right
constexpr int32_t kFirstColumn = 3, kLastColumn = 9;
constexpr int32_t kColumns = 7;
constexpr int32_t kRows = 9;
// The fan of the columns and of the waste, which the layout reads from the table; the waste's DX
// needs it as a percentage of the card width.
constexpr int32_t kFanPercent = 11;
} // namespace golf

// The deal lays five cards face up on each column, sixteen face down on the stock and the last one
// face up on the waste.
class Golf final : public Game {
public:
    int32_t KindOf(int32_t i) const override;
    void PlaceRow(TRow &row, int32_t i, const Geometry &geometry) const override;
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    // Acts at once or refuses: it never lifts a card.
    SelectResult Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    // Nothing is ever dropped in Golf.
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    // Won when no column holds a card; cards left on the stock do not count.
    bool IsWon(const TCardtable &table) const override;
    // Only the columns' cards are in play: a card played onto the waste has left it, while a stock
    // card turned onto the waste was never in play.
    bool HoldsCardsInPlay(const TRow &row, int32_t i) const override;
    int32_t Columns() const override { return golf::kColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
};

} // namespace tablino
