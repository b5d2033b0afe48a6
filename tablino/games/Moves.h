// The small card moves every deal and rule is built from. Each draws the rows it changed at once and
// asks for repaints of the areas cards left.
#pragma once

#include "Cardtable.h"
#include "TableWindow.h"

#include <cstdint>

namespace tablino {

// Moves cards first..Count of row `from` onto row `to`, in their order, all arriving face up. A
// blocked row (Count -1) counts as empty. Draws `to`, then `from`; in click-select mode also asks for
// a repaint of the area `from` covered before the move (the frame and the lifted cards). A row moved
// onto itself stays as it is.
void MoveCards(TCardtable &table, int32_t from, int32_t to, int32_t first, TableWindow &window);

// One card from the top of row `from` onto each row firstRow..lastRow in turn, face up, as long as
// `from` has cards; then ClearSelection.
void DealRound(TCardtable &table, int32_t from, int32_t firstRow, int32_t lastRow, TableWindow &window);

// Up to n cards from the stock onto the waste, face up, the last one dealt on top. An empty stock is
// refilled instead: the waste goes back face down in the order the stock had, and RedealCount grows.
// Then ClearSelection.
void TurnStock(TCardtable &table, int32_t stock, int32_t waste, int32_t n, TableWindow &window);

// The passes of "Auto finish" most games share: the top cards of the columns and cells (kinds 0 and
// 3) go onto a foundation whose top card is one lower in the same suit, or an ace onto an empty one.
// Passes repeat until those rows are empty or a pass moves nothing.
void MoveToFoundations(TCardtable &table, TableWindow &window);

} // namespace tablino
