// Showing a step taken back or made again: the areas of the rows it changed are repainted when it
// changed few, the whole window otherwise.
#pragma once

#include "Cardtable.h"
#include "TableSnapshot.h"
#include "TableWindow.h"

#include <QRect>

#include <cstddef>

namespace tablino {

// A step that changed more rows than this repaints the whole window.
constexpr size_t kFewRows = 8;

// The area row `row` covers with n cards, its fan across and down included.
QRect FannedRowArea(const TCardtable &table, const TRow &row, int32_t n);

// Repaints what the step changed, now that the table shows the state before it (undo) or after it
// (redo): each changed row's area as large as the row was on either side, or the whole window when
// the step touched many rows or a won table, over which the win picture may lie.
void RedrawStep(const TCardtable &table, const TableStep &step, TableWindow &window);

} // namespace tablino
