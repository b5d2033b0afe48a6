/*
 * Starts games from the game table. A start first settles the seed, which fails only on seed text
 * that is not an integer. It then empties the table, builds the entry's rows with the game's kinds
 * and places, and lets the game lay out its cards. Restart fits the layout before dealing and
 * SwitchGame after, since the deal is what sets the new entry's fan and gap.
 */
#include "GameStart.h"

#include "GameTable.h"
#include "Layout.h"

#include <algorithm>

namespace tablino {

namespace {

// The deal step of both starts; false when the start is abandoned there.
bool DealStep(TCardtable &table, const GameStartState &state, const QString &key, TableWindow &window)
{
    // Checked before the seed, so a key that deals nothing never shows the seed message.
    if (FindGame(key) == nullptr)
        return true; // nothing to deal; the start goes on
    const std::optional<int32_t> seed = SeedForDeal(state, key, window);
    if (!seed)
        return false;
    DealGame(table, key, *seed, window);
    return true;
}

} // namespace

bool DealGame(TCardtable &table, const QString &key, int32_t seed, TableWindow &window)
{
    const GameEntry *entry = FindGameEntry(key);
    const Game *game = entry == nullptr ? nullptr : GameOf(*entry);
    if (game == nullptr)
        return false;
    DealGame(table, *entry, *game, seed, window);
    return true;
}

void DealGame(TCardtable &table, const GameEntry &entry, const Game &game, int32_t seed, TableWindow &window)
{
    table.GamePlayed = QString::fromLatin1(entry.Key);
    table.FanPercent = entry.FanPercent;
    table.GapPercent = entry.GapPercent;
    table.ClearTable();
    const Geometry geometry = GeometryOf(table);
    // Row i counts from 1, as KindOf and PlaceRow expect; the count is capped at kMaxRows whatever
    // the entry says.
    for (int32_t i = 1; i <= std::min(entry.Rows, kMaxRows); ++i) {
        TRow &row = table.Rows[table.NewRow()];
        row.Kind = game.KindOf(i);
        game.PlaceRow(row, i, geometry);
    }
    game.Deal(table, seed, window);
}

std::optional<int32_t> SeedForDeal(const GameStartState &state, const QString &key, TableWindow &window)
{
    const GameEntry *entry = FindGameEntry(key);
    // 0 means no numbered deal: Freecell then seeds from the clock.
    if (entry == nullptr || !entry->TakesSeed || !state.SeedOn)
        return 0;
    bool number = false;
    // Surrounding spaces are dropped, so " 7 " gives 7; base 10 refuses "0x10", and a value
    // outside the int32 range also fails.
    const int32_t seed = state.SeedText.trimmed().toInt(&number, 10);
    if (!number) {
        window.MessageBox(QStringLiteral("'%1' is not a valid integer value").arg(state.SeedText),
                          QStringLiteral("Error"));
        return std::nullopt;
    }
    return seed;
}

bool Restart(TCardtable &table, GameStartState &state, int32_t statusBarHeight, TableWindow &window)
{
    state.TimerText = QStringLiteral("0");
    table.AutoFinishAvailable = false;
    LayoutTable(table, statusBarHeight, window);
    if (!DealStep(table, state, table.GamePlayed, window))
        return false;
    window.InvalidateAll();
    return true;
}

bool SwitchGame(TCardtable &table, GameStartState &state, const QString &key, int32_t statusBarHeight,
                TableWindow &window)
{
    state.TimerText = QStringLiteral("0");
    OfferGameMenu(state, key);
    table.AutoFinishAvailable = false;
    if (!DealStep(table, state, key, window))
        return false;
    // If the deal is abandoned, this line is not reached and the old game keeps its old layout.
    LayoutTable(table, statusBarHeight, window);
    window.InvalidateAll();
    return true;
}

void OfferGameMenu(GameStartState &state, const QString &key)
{
    const GameEntry *entry = FindGameEntry(key);
    state.LevelEnabled = entry != nullptr && entry->HasLevels;
    state.SelectGameEnabled = entry != nullptr && entry->TakesSeed;
}

void TimerTick(GameStartState &state)
{
    // Text that is not a number reads as 0, so the counter goes on from 1.
    state.TimerText = QString::number(state.TimerText.toLongLong() + 1);
}

} // namespace tablino
