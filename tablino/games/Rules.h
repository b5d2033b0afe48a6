// The rule entry points that pointer input, the menu and the game start call. Each one looks up the
// game on the table by its key (GamePlayed) and runs that game's rule; a key that names no game does
// nothing beyond the defaults below.
#pragma once

#include "Cardtable.h"
#include "TableRules.h"
#include "TableWindow.h"

#include <cstdint>

namespace tablino {

// A press hit row `row` as the source; the hit test has set SourceRow and the row's SelStart.
// Starts at kPicked, lets the game lower or change it, then runs CheckWin. A row that does not exist
// lifts nothing (kRefused) while a game is on the table.
SelectResult SelectRule(TCardtable &table, int32_t row, TableWindow &window);

// The lifted cards (SourceRow from its SelStart to its Count) are dropped on row `row`, whose SelStart
// the hit test has set to the card under the drop point. True when the cards were moved. The game's
// rule runs only when a card is picked (the source's SelStart lies in 1..Count); CheckWin runs always.
bool DropRule(TCardtable &table, int32_t row, TableWindow &window);

// After a drop that moved cards from `source` onto `target` and was drawn: the game's own drawing.
void AfterDrop(TCardtable &table, int32_t source, int32_t target, TableWindow &window);

// Shows the win picture and plays the win sound when the game on the table is won; true then.
// Keeps no memory: every call on a won table celebrates again.
bool CheckWin(TCardtable &table, TableWindow &window);

// The "Auto finish" command: moves cards of the columns and cells to the foundations pass after pass,
// until they are empty or a pass moves nothing; then repaints the whole window and runs CheckWin.
void AutoFinish(TCardtable &table, TableWindow &window);

} // namespace tablino
