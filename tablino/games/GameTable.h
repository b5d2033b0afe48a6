// The one table of games, keyed by the game key: the menu item that selects each game, its caption,
// which menu items it enables, and the game itself. Adding a game is one unit with its class and one
// entry in GameTable.cpp.
#pragma once

#include "Game.h"

#include <QString>

#include <memory>
#include <span>

namespace tablino {

struct GameEntry {
    const char *Key;       // the value of GamePlayed, compared exactly
    const char *MenuName;  // object name of its item in the Game menu
    const char *Caption;   // caption of that item
    bool HasLevels;        // "Level" is enabled while it is chosen
    bool TakesSeed;        // "Select game" (the numbered deal) is enabled while it is chosen
    std::unique_ptr<Game> (*Make)(); // null while the game is not written yet: it deals nothing
};

// All eleven entries, in the order of the keys.
std::span<const GameEntry> GameTable();

// The entry of `key`, or null when no entry has that key.
const GameEntry *FindGameEntry(const QString &key);

// The game of `key`, or null when no game has that key (or its game is not written yet).
const Game *FindGame(const QString &key);

} // namespace tablino
