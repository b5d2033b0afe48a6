/*
 * Defaults a game keeps unless it overrides them: the hooks and the extra state do nothing, the
 * win test wants every column, stock, waste and cell empty, and auto finish moves cards home.
 */
#include "Game.h"

#include "Moves.h"
#include "Predicates.h"

namespace tablino {

void Game::AfterDrop(TCardtable &, int32_t, int32_t, TableWindow &) const {}

bool Game::IsWon(const TCardtable &table) const
{
    return NoCardsInKinds(table, {kTableauRow, kStockRow, kWasteRow, kCellRow});
}

void Game::AutoFinish(TCardtable &table, TableWindow &window) const { MoveToFoundations(table, window); }

void Game::AfterLayout(TCardtable &) const {}

std::vector<int32_t> Game::ExtraState(const TCardtable &) const { return {}; }

void Game::RestoreExtraState(TCardtable &, std::span<const int32_t>) const {}

bool Game::HoldsCardsInPlay(const TRow &row, int32_t) const { return !row.IsFoundation(); }

} // namespace tablino
