// The game's settings as one record: the names its values have in the store, their defaults, and
// reading and writing the record. Every value of the wrong type reads as its default.
#pragma once

#include "SettingsKey.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace tablino {

// The names of the game's values, spelt as "Save settings" writes them. The store matches names
// without regard to case, so a value stored with other capitals ("Backgroundpic", "dragndrop",
// "amigacolors") is found all the same, and replaced under these spellings when written.
namespace SettingName {
inline const QString GamePlayed = QStringLiteral("GamePlayed");
inline const QString Cardset = QStringLiteral("Cardset");
inline const QString CardsetDir = QStringLiteral("CardsetDir");
inline const QString Level = QStringLiteral("Level");
inline const QString BackgroundPic = QStringLiteral("BackgroundPic");
inline const QString BackgroundColor = QStringLiteral("Backgroundcolor");
inline const QString SelectColor = QStringLiteral("Selectcolor");
inline const QString Sound = QStringLiteral("Sound");
inline const QString Music = QStringLiteral("Music");
inline const QString DragDrop = QStringLiteral("Dragndrop");
inline const QString AmigaColors = QStringLiteral("Amigacolors");
inline const QString Score = QStringLiteral("Score");
inline const QString Timed = QStringLiteral("Timed");
} // namespace SettingName

// The initialisers are the defaults: what the first run plays with, and what a value of the wrong
// type falls back to.
struct GameSettings {
    // The game dealt at start, a key of the Game menu.
    QString GamePlayed = QStringLiteral("KLONDIKE");
    // "A" (easy), "B" (medium) or "C" (hard).
    QString Level = QStringLiteral("C");
    // The cardset file; empty when none has been saved.
    QString Cardset;
    // The folder the cardset browser opens; empty when none has been saved.
    QString CardsetDir;
    // The background picture; empty for the plain colour.
    QString BackgroundPic;
    // Colours as 0x00BBGGRR.
    uint32_t BackgroundColor = 0x804010;
    uint32_t SelectColor = 0xFFFFFF;
    bool Sound = true;
    bool Music = true;
    bool DragDrop = true;
    bool AmigaColors = false;
    // Options › Score: "Normal", "Vegas" or "None", and whether the score is timed.
    QString Score = QStringLiteral("Normal");
    bool Timed = false;
    // Whether settings have been saved: before the first "Save settings" the key holds no game, and
    // all but the cardset browser's folder are the defaults, whatever else the key holds.
    bool Saved = false;
};

// Whether the program has the game of a menu key.
using GameKnown = std::function<bool(const QString &key)>;

// The record as the key holds it. A game `known` denies (when given), a level other than A, B or C,
// a way of scoring other than Normal, Vegas or None (in any capitals), a colour that is not a number
// from 0 to 0xFFFFFF and a switch that is neither a number nor true/false read as their defaults.
GameSettings ReadGameSettings(const SettingsKey &key, const GameKnown &known = {});

// "Save settings": writes every value but the cardset browser's folder (the browser saves that
// itself) and, when `settings.Cardset` is empty, the cardset (without a cardset loaded the saved one
// stays). False when the key does not exist (nothing is written then) or could not be written.
bool WriteGameSettings(SettingsKey &key, const GameSettings &settings);

// The cardset browser's folder alone; false as for WriteGameSettings.
bool WriteCardsetDir(SettingsKey &key, const QString &folder);

} // namespace tablino
