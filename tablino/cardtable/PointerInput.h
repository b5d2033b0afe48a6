// Pointer input: finding the row and card under the pointer, lifting a selection, showing it (a frame
// in click-select mode, a picture that follows the pointer in drag 'n drop mode) and dropping it.
// Whether a selection may be lifted and a drop is allowed is the game rules' decision.
#pragma once

#include "Cardtable.h"
#include "TableRules.h"
#include "TableWindow.h"

#include <cstdint>

namespace tablino {

enum class MouseButton { Left, Right, Middle };

// What the window keeps of a drag in drag 'n drop mode.
struct DragState {
    bool Dragging = false;
    int32_t LastX = 0, LastY = 0;
    int32_t GrabX = 0, GrabY = 0;
};

// Finds the rows under (x, y), every row in order, the last hit winning; sets SourceRow (or TargetRow
// with asTarget) and that row's SelStart. True when a row was hit.
bool HitTest(TCardtable &table, int32_t x, int32_t y, bool asTarget);

// The first half of a move: hit test, the select rule, and the drag picture. True when cards were lifted.
bool PickUp(TCardtable &table, int32_t x, int32_t y, TableRules &rules, TableWindow &window);

// The second half of a move: hit test as target and the drop rule. A drop that moved cards draws the
// target, clears the selection, draws the source, then lets the rules finish (AfterDrop).
void Drop(TCardtable &table, int32_t x, int32_t y, TableRules &rules, TableWindow &window);

// The window's mouse handlers, forwarded to the engine.
void FormMouseDown(TCardtable &table, DragState &drag, MouseButton button, int32_t x, int32_t y, TableRules &rules,
                   TableWindow &window);
void FormMouseMove(TCardtable &table, DragState &drag, int32_t x, int32_t y, TableWindow &window);
void FormMouseUp(TCardtable &table, DragState &drag, int32_t x, int32_t y, TableRules &rules, TableWindow &window);

} // namespace tablino
