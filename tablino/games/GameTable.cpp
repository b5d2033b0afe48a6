#include "GameTable.h"

#include "Freecell.h"
#include "Klondike.h"
#include "Spider.h"

#include <array>

namespace tablino {

namespace {

// key, menu item, caption, levels, seed, game
const std::array<GameEntry, 11> kGames{{
    {"KLONDIKE", "Klondike1", "Klondike", true, false, MakeKlondike},
    {"FREECEL", "Freecell1", "Freecell", false, true, MakeFreecell},
    {"SPIDER", "SPider1", "Spider", true, false, MakeSpider},
    {"PYRAMID", "Pyramid1", "Pyramid", false, false, nullptr},
    {"GOLF", "Golf1", "Golf", false, false, nullptr},
    {"MEMORY", "Memory1", "Memory", false, false, nullptr},
    {"CANFIELD", "Canfield1", "Canfield", false, false, nullptr},
    {"AGNES", "Agnes1", "Agnes", false, false, nullptr},
    {"QUATRO", "Quatro1", "Quatro", false, false, nullptr},
    {"FINDIT", "Findit1", "Find it", false, false, nullptr},
    {"HANOI", "Hanoi1", "Hanoi", false, false, nullptr},
}};

// One instance of each game, made on first use; games keep no state of their own.
const std::array<std::unique_ptr<Game>, 11> &Instances()
{
    static const std::array<std::unique_ptr<Game>, 11> instances = [] {
        std::array<std::unique_ptr<Game>, 11> made;
        for (size_t i = 0; i < kGames.size(); ++i)
            if (kGames[i].Make != nullptr)
                made[i] = kGames[i].Make();
        return made;
    }();
    return instances;
}

} // namespace

std::span<const GameEntry> GameTable() { return kGames; }

const GameEntry *FindGameEntry(const QString &key)
{
    for (const GameEntry &entry : kGames)
        if (key == QLatin1String(entry.Key))
            return &entry;
    return nullptr;
}

const Game *FindGame(const QString &key)
{
    const GameEntry *entry = FindGameEntry(key);
    return entry == nullptr ? nullptr : Instances()[static_cast<size_t>(entry - kGames.data())].get();
}

} // namespace tablino
