// The table of games: every key once, the menu items and captions of the game menu.
#include "GameTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tablino;

namespace {

TEST(GameTable, HoldsTheElevenKeysEachOnceWithTheirMenuItems)
{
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
    EXPECT_EQ(FindGameEntry(QStringLiteral("FREECELL")), nullptr) << "keys are compared exactly";
    EXPECT_EQ(FindGameEntry(QStringLiteral("klondike")), nullptr);
    EXPECT_EQ(FindGame(QString()), nullptr);

    const GameEntry *spider = FindGameEntry(QStringLiteral("SPIDER"));
    ASSERT_NE(spider, nullptr);
    EXPECT_STREQ(spider->MenuName, "SPider1");
    EXPECT_STREQ(FindGameEntry(QStringLiteral("FINDIT"))->Caption, "Find it");
}

TEST(GameTable, OnlyKlondikeAndSpiderHaveLevelsAndOnlyFreecellTakesASeed)
{
    for (const GameEntry &entry : GameTable()) {
        const std::string key = entry.Key;
        EXPECT_EQ(entry.HasLevels, key == "KLONDIKE" || key == "SPIDER") << key;
        EXPECT_EQ(entry.TakesSeed, key == "FREECEL") << key;
    }
}

} // namespace
