// Klondike: seven columns, a stock dealt one or three cards at a time onto a waste, four foundations.
// The level decides how many cards a stock click deals and which runs may be lifted.
#pragma once

#include "Game.h"

#include <memory>

namespace tablino {

// Rows of the Klondike table.
namespace klondike {
constexpr int32_t kFirstColumn = 1, kLastColumn = 7;
constexpr int32_t kStock = 8, kWaste = 9;
constexpr int32_t kFirstFoundationRow = 10, kLastFoundationRow = 13;
constexpr int32_t kRows = 13;
constexpr int32_t kFanPercent = 11, kGapPercent = 2;
} // namespace klondike

// The deal: 1 to 7 cards in columns 1 to 7, only the last of each face up, the other 24 face down on
// the stock.
void DealKlondike(TCardtable &table);

std::unique_ptr<Game> MakeKlondike();

} // namespace tablino
