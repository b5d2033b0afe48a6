/*
 * Dispatches pointer, menu and start actions to the game found for the table's key, then checks
 * for a win. Without a game, select answers kPicked and drop moves nothing.
 */
#include "Rules.h"

#include "GameTable.h"
#include "Predicates.h"
#include "Sounds.h"

namespace tablino {

SelectResult SelectRule(TCardtable &table, int32_t row, TableWindow &window)
{
    // Stays kPicked when no game matches the key, so the default lets the hit test's selection
    // stand.
    SelectResult result = kPicked;
    if (const Game *game = FindGame(table.GamePlayed)) {
        if (row >= 1 && row <= table.RowCount)
            result = game->Select(table, row, window);
        else
            result = kRefused; // no such row: nothing to lift
    }
    // Runs after every select, including acting clicks such as a king leaving, so a win reached by
    // a click is shown.
    CheckWin(table, window);
    return result;
}

bool DropRule(TCardtable &table, int32_t row, TableWindow &window)
{
    bool moved = false;
    const Game *game = FindGame(table.GamePlayed);
    // A selection left over from a refused or self-acting click picks no card and moves nothing.
    if (game != nullptr && row >= 1 && row <= table.RowCount && CardIsPicked(table))
        moved = game->Drop(table, row, window);
    CheckWin(table, window);
    return moved;
}

void AfterDrop(TCardtable &table, int32_t source, int32_t target, TableWindow &window)
{
    if (const Game *game = FindGame(table.GamePlayed))
        game->AfterDrop(table, source, target, window);
}

bool CheckWin(TCardtable &table, TableWindow &window)
{
    const Game *game = FindGame(table.GamePlayed);
    if (game == nullptr || !game->IsWon(table))
        return false;
    // No flag is kept, so each call on a won table shows the picture and sound again.
    CelebrateWin(table, window);
    return true;
}

void AutoFinish(TCardtable &table, TableWindow &window)
{
    const Game *game = FindGame(table.GamePlayed);
    if (game == nullptr)
        return;
    game->AutoFinish(table, window);
    // The whole window is painted at once, before CheckWin, so the finished table is drawn before
    // any win picture.
    window.InvalidateAll();
    window.PaintPending();
    CheckWin(table, window);
}

} // namespace tablino
