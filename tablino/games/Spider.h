// Spider: 104 cards in ten columns and a stock that deals one card onto every column at a time.
// Complete suits from king to ace leave the table; the game is won when no card is left. The level
// decides how many suits the 104 cards have: one, two or four.
#pragma once

#include "Game.h"

#include <cstdint>
#include <memory>

namespace tablino {

// Rows of the Spider table: the ten columns, then the stock.
constexpr int32_t kSpiderColumns = 10;
constexpr int32_t kSpiderStock = 11;
constexpr int32_t kSpiderCards = 104;

inline const char *kSpiderStockMessage = "Please put at least one card on each row before dealing!";

// How the 104 cards are made of the card numbers on a level: the shuffle draws the numbers
// 1..104 / Copies, each Copies times, and number n is dealt as Deck[Multiplier × n].
struct SpiderCards {
    int32_t Copies;
    int32_t Multiplier;
};
// "A": 8 copies of suit 2; "B": 4 copies of suits 1 and 2; "C": the full deck twice. A level that is
// none of them (only an edited setting gives one) deals as "A", the level a new table starts with.
SpiderCards SpiderCardsOfLevel(const QString &level);

// The deal on the table's Level; row positions follow the current card size and origin.
void DealSpider(TCardtable &table);

class Spider : public Game {
public:
    void Deal(TCardtable &table, int32_t seed, TableWindow &window) const override;
    int32_t Select(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool Drop(TCardtable &table, int32_t row, TableWindow &window) const override;
    bool IsWon(const TCardtable &table) const override;

    int32_t WidthUnits(int32_t, int32_t g) const override { return 9 * g + 1010; }
    int32_t HeightUnits(int32_t f, int32_t g) const override { return 23 * f + g + 210; }
    int32_t Columns() const override { return kSpiderColumns; }
    int64_t UsedHeight(const Geometry &geometry) const override;
    void PlaceRows(TCardtable &table, const Geometry &geometry) const override;
};

std::unique_ptr<Game> MakeSpider();

} // namespace tablino
