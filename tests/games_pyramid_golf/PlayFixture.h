// What the Pyramid and Golf tests share besides the cards and rows of the game tests (GamesSupport): a
// game dealt with a cardset and laid out on a headless window, played through the rule entry points
// or with the pointer, and the sounds it made.
#pragma once

#include "Cardtable.h"
#include "GameRules.h"
#include "GamesSupport.h"
#include "PointerInput.h"
#include "TableWindow.h"

#include <QPoint>

#include <string>
#include <utility>
#include <vector>

namespace pgtest {

using namespace gamestest;

// The rows to lay out for a case: (row, cards).
using Rows = std::vector<std::pair<int32_t, const char *>>;

class PlayFixture : public CardsetTest {
protected:
    // Deals the game of `key`, fits it to the window and empties every row.
    void Start(const char *key);
    // Empties every row, then lays out `rows`.
    void Put(const Rows &rows);

    // A press on card s of row r, through the rule entry point.
    tablino::SelectResult Select(int32_t r, int32_t s);
    // The press on the top card of row r.
    tablino::SelectResult Select(int32_t r) { return Select(r, table_.Rows[r].Count); }
    // The cards s..Count of `from` dropped onto `to`, on its top card (or card `at`), through the rule
    // entry point; the selection is cleared afterwards as pointer input does.
    bool Drop(int32_t from, int32_t s, int32_t to, int32_t at = -1);

    // A point on card i of row r that no later row covers while the rows are as the tests lay them:
    // the middle of the card's upper quarter, or of the strip a fan leaves in sight.
    QPoint On(int32_t r, int32_t i = 1) const;
    // A press and release of the left button without moving.
    void Click(QPoint at);
    // A drag from one point to another in drag 'n drop mode.
    void DragFromTo(QPoint from, QPoint to);

    // The waves asked for, in order, as "error" and "win".
    std::vector<std::string> Sounds() const;

    tablino::HeadlessWindow window_{QSize(1000, 800)};
    tablino::GameRules rules_;
    tablino::DragState drag_;
    static constexpr int32_t kStatusBar = 20;
};

} // namespace pgtest
