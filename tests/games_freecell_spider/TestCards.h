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

// A table dealt and played on a headless window; wave files "play" without being there.
class TableFixture : public ::testing::Test {
protected:
    TableFixture();

    // The lifted cards of `from` from card s on dropped onto `to`, hitting its top card (or, with
    // `at`, card `at` of it), through the rule entry point.
    bool Drop(int32_t from, int32_t s, int32_t to, int32_t at = -1);
    // A press on card s of row r through the rule entry point.
    int32_t Select(int32_t r, int32_t s);

    tablino::TCardtable table_;
    tablino::HeadlessWindow window_;
};

} // namespace fstest
