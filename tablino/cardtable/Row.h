// One pile of cards on the table.
#pragma once

#include "PlayingCard.h"

#include <array>
#include <cstdint>

namespace tablino {

constexpr int32_t kMaxRows = 50;
constexpr int32_t kMaxCardsInRow = 104;

// Row kinds the engine tells apart; the games give the others their meaning.
enum RowKind : int32_t {
    kTableauRow = 0,
    kStockRow = 1, // a stock or a place that acts on a click
    kWasteRow = 2,
    kCellRow = 3,
    kFirstFoundation = 4,
    kLastFoundation = 7,
    kPyramidRow = 8,
};

struct TRow {
    int32_t Count = 0; // -1 marks a blocked place that holds no cards
    int32_t X = 0, Y = 0;
    std::array<TPlayingCard, kMaxCardsInRow + 1> Cards{}; // 1..Count; 1 is the bottom card
    int32_t SelStart = 0; // first selected card; 0 = none
    int32_t DX = 0, DY = 0;
    int32_t Kind = 0;
    int32_t Cover1 = 0, Cover2 = 0; // pyramid positions: the rows that cover this one

    bool IsFoundation() const { return Kind >= kFirstFoundation && Kind <= kLastFoundation; }
    // Top-left corner of card i.
    int32_t CardX(int32_t i) const { return X + (i - 1) * DX; }
    int32_t CardY(int32_t i) const { return Y + (i - 1) * DY; }
};

} // namespace tablino
