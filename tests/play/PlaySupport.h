// What the undo and score tests share: a table played through the rule entry points with every
// action recorded, as the window records them, and a description of all the rules read that is
// written apart from the snapshot code it checks.
#pragma once

#include "GamesSupport.h"
#include "PlayRecorder.h"
#include "TableRules.h"

#include <map>
#include <string>

namespace playtest {

// Every row's count, covers and cards with their face states, then the table's rule fields.
std::string RuleState(const tablino::TCardtable &table);

// The selection is gone: no source, no target, no row with a SelStart.
bool NothingSelected(const tablino::TCardtable &table);

// Cards of the rows that are not empty, by row number.
using Position = std::map<int32_t, std::string>;

// A table of one game, played through SelectRule and DropRule in drag 'n drop mode; each press and
// each drop is one recorded action.
class Player {
public:
    explicit Player(const char *key, const char *level = "A");

    // Replaces every row's cards: the rows `position` names get its cards, the others none.
    void Lay(const Position &position);
    // A press on card s of row r (s as the hit test gives it); answers the select rule's result. A
    // refused or self-acting press leaves no selection, as pointer input clears it.
    tablino::SelectResult Press(int32_t r, int32_t s);
    // A press on the top card of row r.
    tablino::SelectResult Press(int32_t r) { return Press(r, table.Rows[r].Count); }
    // The lifted cards are dropped on the top card of row t; true when they moved.
    bool DropOn(int32_t t);
    // A press on card s of `from`, then the drop onto `to`.
    bool Move(int32_t from, int32_t s, int32_t to);
    // "Auto finish".
    void AutoFinish();
    bool Undo() { return recorder.Undo(table, window); }
    bool Redo() { return recorder.Redo(table, window); }

    tablino::TCardtable table;
    tablino::HeadlessWindow window{QSize(800, 600)};
    tablino::PlayRecorder recorder;
    int32_t seconds = 0; // what the seconds counter shows
};

} // namespace playtest
