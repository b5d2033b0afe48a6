// The table of games: every key once, the menu items and captions of the game menu, and a walk over
// every game that is written: its deal and its layout.
#include "GameStart.h"
#include "GameTable.h"
#include "GamesSupport.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tablino;
using namespace gamestest;

namespace {

// A failed set insert means a duplicate, so each key, menu item and caption must be unique. Each
// key must also lead back to the address of its own entry in the table.
TEST(GameTable, HoldsTheElevenKeysEachOnceWithTheirMenuItems)
{
    // The keys are spelled as the table spells them, "FREECEL" with one L; the check below shows
    // that the two-L spelling finds nothing.
    const std::set<std::string> expected{"KLONDIKE", "FREECEL", "SPIDER", "PYRAMID", "GOLF", "MEMORY",
                                         "CANFIELD", "AGNES",   "QUATRO", "FINDIT",  "HANOI"};
    std::set<std::string> keys, menuNames, captions;
    for (const GameEntry &entry : GameTable()) {
        EXPECT_TRUE(keys.insert(entry.Key).second) << "key twice: " << entry.Key;
        EXPECT_TRUE(menuNames.insert(entry.MenuName).second) << "menu item twice: " << entry.MenuName;
        EXPECT_TRUE(captions.insert(entry.Caption).second) << "caption twice: " << entry.Caption;
        EXPECT_EQ(FindGameEntry(QString::fromLatin1(entry.Key)), &entry);
    }
    EXPECT_EQ(keys, expected);
    // "FREECEL" is a prefix of "FREECELL" and "klondike" differs only in case, so a lookup that
    // matched prefixes or ignored case would fail these two checks.
    EXPECT_EQ(FindGameEntry(QStringLiteral("FREECELL")), nullptr) << "keys are compared exactly";
    EXPECT_EQ(FindGameEntry(QStringLiteral("klondike")), nullptr);
    // An empty key finds no game.
    EXPECT_EQ(FindGame(QString()), nullptr);

    const GameEntry *spider = FindGameEntry(QStringLiteral("SPIDER"));
    ASSERT_NE(spider, nullptr);
    // The menu item and the caption are separate strings; one of each is pinned here exactly,
    // casing included.
    EXPECT_STREQ(spider->MenuName, "SPider1");
    EXPECT_STREQ(FindGameEntry(QStringLiteral("FINDIT"))->Caption, "Find it");
}

// The Game menu lists the games in the order of the table.
TEST(GameTable, ListsTheGamesInTheOrderOfTheGameMenu)
{
    // The captions are collected into a vector rather than a set, so the comparison below also
    // fixes their order.
    std::vector<std::string> captions;
    for (const GameEntry &entry : GameTable())
        captions.push_back(entry.Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Klondike", "Quatro", "Memory", "Find it", "Freecell", "Pyramid",
                                                  "Spider", "Hanoi", "Golf", "Canfield", "Agnes"}));
    // The first caption is Klondike, and the default game is Klondike as well.
    EXPECT_STREQ(DefaultGame().Key, "KLONDIKE") << "a first start plays Klondike";
}

// What the layout reads of a written game is all in its entry, and the game answers for every row.
TEST(GameTable, EveryWrittenGameHasItsLayoutInTheTable)
{
    // Example for Klondike at fan 11 and gap 2: width 7 × 2 + 710 = 724 and height 18 × 11 + 2 +
    // 200 = 400. The units are always evaluated at 11 and 2, even for games whose own gap is 4.
    const std::map<std::string, std::array<int32_t, 5>> expected{
        // fan, gap, width and height units at fan 11 and gap 2, rows
        {"KLONDIKE", {11, 2, 724, 400, 13}},
        {"FREECEL", {11, 2, 824, 400, 16}},
        {"PYRAMID", {7, 2, 822, 410, 31}},
        {"SPIDER", {11, 4, 1028, 465, 11}},
        {"MEMORY", {9, 2, 824, 408, 32}},
        {"FINDIT", {9, 2, 824, 408, 29}},
        {"QUATRO", {9, 2, 624, 408, 17}},
        {"HANOI", {20, 4, 314, 211, 3}},
        {"CANFIELD", {11, 4, 940, 365, 11}},
        {"AGNES", {11, 4, 722, 512, 19}},
        {"GOLF", {11, 4, 722, 256, 9}},
    };
    int32_t written = 0;
    for (const GameEntry &entry : GameTable()) {
        // GameOf and FindGame must agree for every entry. For a game that is not written, both
        // give null and the entry is skipped.
        const Game *game = GameOf(entry);
        EXPECT_EQ(game, FindGame(QString::fromLatin1(entry.Key))) << entry.Key;
        if (game == nullptr)
            continue;
        ++written;
        // These are ASSERTs because the unit functions are called below, and a null one must not
        // be called.
        ASSERT_NE(entry.WidthUnits, nullptr) << entry.Key;
        ASSERT_NE(entry.HeightUnits, nullptr) << entry.Key;
        EXPECT_GE(entry.Rows, 1) << entry.Key;
        EXPECT_LE(entry.Rows, kMaxRows) << entry.Key;
        const auto e = expected.find(entry.Key);
        ASSERT_NE(e, expected.end()) << entry.Key << " is written: add what its layout must be";
        const std::array<int32_t, 5> got{entry.FanPercent, entry.GapPercent, entry.WidthUnits(11, 2),
                                         entry.HeightUnits(11, 2), entry.Rows};
        EXPECT_EQ(got, e->second) << entry.Key;
    }
    // Each written key must be in the map and the keys are unique, so matching the count means the
    // written games and the map's keys are the same set.
    EXPECT_EQ(written, static_cast<int32_t>(expected.size()));
}

// The flags are compared with booleans computed from the key, so every other game must have both
// flags false.
TEST(GameTable, OnlyKlondikeAndSpiderHaveLevelsAndOnlyFreecellTakesASeed)
{
    for (const GameEntry &entry : GameTable()) {
        const std::string key = entry.Key;
        EXPECT_EQ(entry.HasLevels, key == "KLONDIKE" || key == "SPIDER") << key;
        EXPECT_EQ(entry.TakesSeed, key == "FREECEL") << key;
    }
}

// What each game's deal puts on the table (Spider on its hardest level): how many cards, and how many
// copies of each card it uses.
struct DealShape {
    // cards is the total lying on the table after the deal; copies is how often each distinct
    // (rank, suit) appears. For example, Memory lays 32 cards, 16 faces twice each.
    int32_t cards, copies;
};
const std::map<std::string, DealShape> kDealShapes{
    {"KLONDIKE", {52, 1}}, {"FREECEL", {52, 1}}, {"SPIDER", {104, 2}}, {"PYRAMID", {52, 1}},
    {"GOLF", {52, 1}},     {"MEMORY", {32, 2}},  {"CANFIELD", {52, 1}}, {"AGNES", {52, 1}},
    {"QUATRO", {52, 1}},   {"FINDIT", {56, 2}},  {"HANOI", {9, 1}},
};

// Here a game counts as written when its Make is set, unlike the GameOf check in the layout test.
TEST(GameTable, EveryWrittenGameDealsEachOfItsCardsTheRightNumberOfTimes)
{
    int32_t written = 0;
    for (const GameEntry &entry : GameTable()) {
        if (entry.Make == nullptr)
            continue;
        ++written;
        const QString key = QString::fromLatin1(entry.Key);
        TCardtable table;
        // Level "C" is the hardest level, the one whose Spider shape is listed above.
        table.Level = QStringLiteral("C");
        // The card size is set before the deal, because the deal places the rows from it.
        table.CardWidth = 71, table.CardHeight = 96;
        HeadlessWindow window(QSize(1000, 700));
        ASSERT_TRUE(DealGame(table, key, 0, window)) << entry.Key;
        EXPECT_EQ(table.GamePlayed, key) << "the deal sets its own key";

        // The tally is keyed by (rank, suit). Rows and cards are numbered from 1.
        std::map<std::pair<int32_t, int32_t>, int32_t> tally;
        int32_t cards = 0;
        for (int32_t r = 1; r <= table.RowCount; ++r)
            for (int32_t i = 1; i <= table.Rows[r].Count; ++i) {
                const TPlayingCard &card = table.Rows[r].Cards[i];
                ++tally[{card.Rank, card.Suit}];
                ++cards;
                // An out-of-range rank stops this test before CardNumber is computed from it.
                ASSERT_GE(card.Rank, 1) << entry.Key;
                ASSERT_LE(card.Rank, 13) << entry.Key;
                // The card must carry the same image as the Deck entry for its rank and suit.
                EXPECT_EQ(card.Image, table.Deck[CardNumber(card.Rank, card.Suit)].Image)
                    << entry.Key << ": a card shows its own face";
            }
        const auto shape = kDealShapes.find(entry.Key);
        ASSERT_NE(shape, kDealShapes.end()) << entry.Key;
        EXPECT_EQ(cards, shape->second.cards) << entry.Key;
        // Each distinct card must appear exactly `copies` times, e.g. twice each for Spider's 104
        // cards.
        for (const auto &[card, times] : tally)
            EXPECT_EQ(times, shape->second.copies) << entry.Key << ": rank " << card.first << " suit " << card.second;
    }
    // Without at least one dealt game the loop would check nothing.
    EXPECT_GE(written, 1);
}

// The test deals, lays out, deals again at the fitted origin and records every row. A second
// layout must then leave every row where that deal put it.
TEST(GameTable, EveryWrittenGameIsLaidOutWhereItsDealPutsTheRows)
{
    for (const GameEntry &entry : GameTable()) {
        if (entry.Make == nullptr)
            continue;
        const QString key = QString::fromLatin1(entry.Key);
        TCardtable table;
        table.Level = QStringLiteral("B");
        table.GamePlayed = key;
        HeadlessWindow window(QSize(1000, 700));
        // No cardset: the layout keeps the card size and fits only the origin.
        table.CardWidth = 71, table.CardHeight = 96;
        // The first deal only gives the layout rows to fit; its result is not checked here.
        DealGame(table, key, 0, window);
        LayoutTable(table, 20, window);
        DealGame(table, key, 0, window); // at the fitted origin
        std::vector<std::array<int32_t, 5>> dealt;
        for (int32_t r = 1; r <= table.RowCount; ++r)
            dealt.push_back({table.Rows[r].X, table.Rows[r].Y, table.Rows[r].DX, table.Rows[r].DY, table.Rows[r].Kind});
        // Layout at an origin it already fitted must be a fixed point.
        LayoutTable(table, 20, window);
        for (int32_t r = 1; r <= table.RowCount; ++r) {
            const std::array<int32_t, 5> laid{table.Rows[r].X, table.Rows[r].Y, table.Rows[r].DX, table.Rows[r].DY,
                                              table.Rows[r].Kind};
            // dealt is 0-based while rows start at 1.
            EXPECT_EQ(laid, dealt[static_cast<size_t>(r - 1)]) << entry.Key << " row " << r;
        }
    }
}

} // namespace
