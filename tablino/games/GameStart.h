// Starting a game: Restart deals the game on the table again, the Game menu switches to another one.
// Both fit the cards to the window and deal, reset the seconds counter and make "Auto finish"
// unavailable. The main window shows what GameStartState holds (the counter's text, which menu items
// are enabled) and keeps the seed option in it; "Auto finish" is enabled while the table's
// AutoFinishAvailable is set.
#pragma once

#include "Cardtable.h"
#include "GameTable.h"
#include "TableWindow.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tablino {

struct GameStartState {
    QString TimerText = QStringLiteral("0"); // the seconds counter in the status bar
    bool LevelEnabled = true;                // "Level"
    bool SelectGameEnabled = false;          // "Select game", the numbered deals
    bool SeedOn = false;                     // "On" of "Select game" is checked
    QString SeedText = QStringLiteral("1");  // the number of the seed dialog
};

// Deals the game of `key` with `seed` (0 = none; only the game that takes a seed reads it). False,
// dealing nothing, when no game has that key.
bool DealGame(TCardtable &table, const QString &key, int32_t seed, TableWindow &window);

// The deal of `game` as `entry` describes it. Every deal starts alike: the entry's key, fan and gap,
// an empty table, and the entry's number of rows, each of the game's kind and at the game's place for
// the current card size and origin; then the game's own deal lays out the cards.
void DealGame(TCardtable &table, const GameEntry &entry, const Game &game, int32_t seed, TableWindow &window);

// The seed a deal of the game of `key` gets: the seed dialog's number when the option is on and the
// game takes a seed, else 0. Nothing when the number is not an integer: the message box has said so.
std::optional<int32_t> SeedForDeal(const GameStartState &state, const QString &key, TableWindow &window);

// Deals the current game again: the counter goes to "0", "Auto finish" off, the layout (with the
// fan and gap of the game that was on the table), the deal, a full repaint. A key that names no game
// deals nothing and the rows stay. False when the start was abandoned at the deal (a seed that is not
// a number): the previous cards then stay on the table.
bool Restart(TCardtable &table, GameStartState &state, int32_t statusBarHeight, TableWindow &window);

// Switches to the game of `key`: the counter goes to "0"; "Level" follows whether the game has levels
// and "Select game" whether it takes a seed; "Auto finish" off; the deal, then the layout that fits
// the new game, then a full repaint. False when abandoned at the deal, as Restart.
bool SwitchGame(TCardtable &table, GameStartState &state, const QString &key, int32_t statusBarHeight,
                TableWindow &window);

// What the menu offers while the game of `key` is chosen: "Level" when it has levels, "Select game"
// when it takes a seed. The game menu sets this, and so does the start of the program.
void OfferGameMenu(GameStartState &state, const QString &key);

// One tick of the seconds counter: its text as a number, plus one.
void TimerTick(GameStartState &state);

} // namespace tablino
