// What the Freecell and Spider tests share besides the cards and rows of the game tests (GamesSupport):
// tables of drops, and a table played on a headless window.
#pragma once

#include "Cardtable.h"
#include "GamesSupport.h"
#include "TableRules.h"
#include "TableWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fstest {

using namespace gamestest;

// One row of a table of drops: the rows to lay out (row, cards), the lifted cards (card s on of row
// `from`) dropped onto row `to`, and what must come of it.
struct DropCase {
    const char *name;
    std::vector<std::pair<int32_t, const char *>> rows;
    int32_t from, s, to, at; // at: the target's card under the drop point, -1 its top card
    bool moved;
    const char *fromAfter, *toAfter;
};

// A table dealt and played on a headless window; wave files "play" without being there.
class TableFixture : public ::testing::Test {
protected:
    TableFixture();

    // The lifted cards of `from` from card s on dropped onto `to`, hitting its top card (or, with
    // `at`, card `at` of it), through the rule entry point.
    bool Drop(int32_t from, int32_t s, int32_t to, int32_t at = -1);
    // The drop of `c` (its rows already laid out) and its outcome: moved or not, and both rows after.
    void ExpectDrop(const DropCase &c);
    // A press on card s of row r through the rule entry point.
    tablino::SelectResult Select(int32_t r, int32_t s);

    tablino::TCardtable table_;
    tablino::HeadlessWindow window_;
};

} // namespace fstest
