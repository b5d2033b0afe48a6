// What the Canfield and Agnes tests share besides the cards and rows of the game tests (GamesSupport):
// a game's table dealt and emptied, rows laid out from card texts, selects and drops through the rule
// entry points, and tables of drops.
#pragma once

#include "Cardtable.h"
#include "GamesSupport.h"
#include "TableRules.h"
#include "TableWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace catest {

using namespace gamestest;

// Rows to lay out, or to find afterwards: (row, cards bottom first).
using RowCards = std::vector<std::pair<int32_t, const char *>>;

// One row of a table of drops: the rows to lay out, the lifted cards (card s on of row `from`)
// dropped onto row `to`, and what must come of it: moved or not, and the rows `after` the drop.
struct DropCase {
    const char *name;
    RowCards rows;
    int32_t from, s, to, at; // at: the target's card under the drop point, -1 its top card
    bool moved;
    RowCards after;
};

// The table of the game of a key, dealt and then emptied, on a headless window whose wave files
// "play" without being there.
class RuleFixture : public ::testing::Test {
protected:
    explicit RuleFixture(const char *key);

    // Empties every row, then lays out `rows`.
    void Put(const RowCards &rows);
    // Each of `rows` holds the cards given.
    void ExpectRows(const RowCards &rows);
    // The lifted cards of `from` from card s on dropped onto `to`, hitting its top card (or, with `at`,
    // card `at` of it), through the rule entry point; the selection is cleared afterwards as pointer
    // input clears it.
    bool Drop(int32_t from, int32_t s, int32_t to, int32_t at = -1);
    // Lays out the rows of `c`, drops and checks the outcome.
    void ExpectDrop(const DropCase &c);
    // A press on card s of row r through the rule entry point.
    tablino::SelectResult Select(int32_t r, int32_t s);
    // How often the win has been celebrated.
    int32_t Wins() const;

    tablino::TCardtable table_;
    tablino::HeadlessWindow window_;
};

} // namespace catest
