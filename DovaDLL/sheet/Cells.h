// Where the pictures of a cardset go on the card sheet: a grid four cells wide, the 52 faces in
// sheet order from the top-left cell, the four extra pictures in row 13, the back in column 0 of
// row 14 beside a plain cell.
#pragma once

#include <cstdint>

namespace dova {

constexpr int32_t kSheetColumns = 4;
constexpr int32_t kSheetRows = 15;
constexpr int32_t kExtraRow = 13;
constexpr int32_t kBackRow = 14;

struct Cell {
    int32_t column, row;
};

// The cell of entry i in sheet order: entry 0 is the back, entry i >= 1 takes the (i - 1)-th cell
// counted row by row from the top-left (faces 1..52, extra pictures 53..56; the PCDVP kind places
// any later ones the same way, into the back's row and beyond).
constexpr Cell entryCell(int32_t i)
{
    return i == 0 ? Cell{0, kBackRow} : Cell{(i - 1) % kSheetColumns, (i - 1) / kSheetColumns};
}

} // namespace dova
