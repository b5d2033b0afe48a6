// What the game tests share: cards written as short texts, rows built from them and read back, the
// deal of a game by its key, a fixed clock for the random source, and a cardset written by the
// fixture writers for the tests that need pictures.
#pragma once

#include "Cardtable.h"
#include "CardsetWriters.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace gamestest {

// A card as rank (A 2..9 T J Q K) and the letter of its sheet column (C D H S), as the deal printer
// writes it: "5H", "TS". A leading '-' lays it face down: "-KD". The column letters stand for suits
// 0 (C), 1 (D), 3 (H) and 2 (S); C and S are one colour, D and H the other.
tablino::TPlayingCard Card(const tablino::TCardtable &table, const std::string &text);

// The letter of the sheet column that holds the cards of `suit` (0..3).
char SuitLetter(int32_t suit);

// The cards of a row, bottom first, as blank-separated card texts; a card of no deck reads "??".
std::string Describe(const tablino::TRow &row);
// The same for row r of the table.
std::string Cards(const tablino::TCardtable &table, int32_t r);

// Replaces the cards of an existing row with `cards` (blank-separated card texts, may be empty).
void SetCards(tablino::TCardtable &table, int32_t r, const std::string &cards);

// Adds a row of `kind` holding `cards`.
int32_t AddRow(tablino::TCardtable &table, int32_t kind, const std::string &cards, int32_t dy = 0);

// Deals the game of `key` as the game menu does, with `seed` (0 = none), on a window no one sees.
void Deal(tablino::TCardtable &table, const char *key, int32_t seed = 0);

// (rank, suit) pairs of every card lying in rows 1..RowCount.
std::vector<std::pair<int32_t, int32_t>> CardsOnTable(const tablino::TCardtable &table);

// How often each card number 1..52 lies on the table (index 0 counts cards of no deck).
std::vector<int32_t> CountCardNumbers(const tablino::TCardtable &table);

// Replaces the clock of the random source for the lifetime of the object.
class FixedClock {
public:
    explicit FixedClock(uint32_t ticks);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    static void Set(uint32_t ticks); // the clock's next readings
private:
    tablino::RandomClock previous_;
};

// A table with a cardset of 88 × 130 cards loaded from a file the writers made.
class CardsetTest : public ::testing::Test {
protected:
    void SetUp() override;

    QTemporaryDir folder_;
    tablino::TCardtable table_;
    QString cardsetPath_;
};

} // namespace gamestest
