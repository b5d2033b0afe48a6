// The one table of games, in the order of the Game menu: for each game its key, its menu item, which
// menu items it enables, its layout constants and the game itself. Adding a game is its unit (see
// Game.h) and its entry in GameTable.cpp; the engine and the window take it from there.
#pragma once

#include "Game.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

namespace tablino {

struct GameEntry {
    const char *Key = "";      // the value of GamePlayed, compared exactly
    const char *MenuName = ""; // object name of its item in the Game menu
    const char *Caption = "";  // caption of that item
    bool HasLevels = false;    // "Level" is enabled while it is chosen
    bool TakesSeed = false;    // "Select game" (the numbered deal) is enabled while it is chosen

    // Layout: the fan and gap percentages its deal sets; its size in percent of one card width and
    // height for fan f and gap g, which the cards are fitted to; and the number of rows its deal makes.
    int32_t FanPercent = 0;
    int32_t GapPercent = 0;
    int32_t (*WidthUnits)(int32_t f, int32_t g) = nullptr;
    int32_t (*HeightUnits)(int32_t f, int32_t g) = nullptr;
    int32_t Rows = 0;

    std::unique_ptr<Game> (*Make)() = nullptr; // null while the game is not written yet: it deals nothing
};

// How the game table makes a game.
template <typename G>
std::unique_ptr<Game> MakeGame()
{
    return std::make_unique<G>();
}

// All eleven entries, in the order of the Game menu.
std::span<const GameEntry> GameTable();

// The game a first start plays (no saved game, or a saved key of no game): the first entry.
const GameEntry &DefaultGame();

// The entry of `key`, or null when no entry has that key.
const GameEntry *FindGameEntry(const QString &key);

// The game of an entry of the table, or null while it is not written yet.
const Game *GameOf(const GameEntry &entry);

// The game of `key`, or null when no game has that key (or its game is not written yet).
const Game *FindGame(const QString &key);

} // namespace tablino
