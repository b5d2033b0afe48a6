// What the game tests share: cards written as short texts, rows built from them, a deck whose
// prototypes carry their ranks and suits without a cardset, a fixed clock for the random generator,
// and a cardset written by the fixture writers for the tests that need pictures.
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

// A card as "<rank><suit>": rank A, 2..9, T, J, Q or K, suit 0..3; a leading '-' lays it face down.
// "K2" is the king of suit 2, "-53" the five of suit 3 face down.
tablino::TPlayingCard Card(const tablino::TCardtable &table, const std::string &text);

// The cards of a row, bottom first, as blank-separated card texts.
std::string Describe(const tablino::TRow &row);

// Replaces the cards of an existing row with `cards` (blank-separated card texts, may be empty).
void SetCards(tablino::TCardtable &table, int32_t r, const std::string &cards);

// Adds a row of `kind` holding `cards`.
int32_t AddRow(tablino::TCardtable &table, int32_t kind, const std::string &cards, int32_t dy = 0);

// Gives the deck prototypes their rank, suit and colour as a cardset cut would, without pictures.
void FillDeck(tablino::TCardtable &table);

// (rank, suit) pairs of every card lying in rows 1..RowCount.
std::vector<std::pair<int32_t, int32_t>> CardsOnTable(const tablino::TCardtable &table);

// Replaces the clock of SeedFromClock for the lifetime of the object.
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
