// What the Freecell and Spider tests share: cards written as the deal printer writes them, rows set
// from such texts and read back, and a table whose deck knows its cards without a cardset.
#pragma once

#include "Cardtable.h"
#include "TableWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fstest {

// A card as rank (A 2..9 T J Q K) and sheet column letter (C D H S): "5H", "TS". A leading '-' lays
// it face down: "-KD".
tablino::TPlayingCard Card(const tablino::TCardtable &table, const std::string &text);

// The cards of row r, bottom first, in the same notation.
std::string Cards(const tablino::TCardtable &table, int32_t r);

// Replaces the cards of row r (the row must exist).
void SetCards(tablino::TCardtable &table, int32_t r, const std::string &cards);

// The card number (1..52) of a card on the table: the deck prototype whose face it shows.
int32_t CardNumberOf(const tablino::TCardtable &table, const tablino::TPlayingCard &card);

// How often each card number 1..52 lies on the table (index 0 counts cards of no deck).
std::vector<int32_t> CountCardNumbers(const tablino::TCardtable &table);

// The deck's prototypes carry their ranks, suits and colours as a cardset cut gives them.
void FillDeck(tablino::TCardtable &table);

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
    int32_t Select(int32_t r, int32_t s);

    tablino::TCardtable table_;
    tablino::HeadlessWindow window_;
};

} // namespace fstest
