// What the rules read of the table, kept around a user action so that the action can be taken back:
// every row's cards with their face states, marked places (Count -1) and pyramid covers, and the
// table's rule fields. Positions, sizes and kinds stay out: a resize between an action and its undo
// keeps the new layout. A step is the difference an action made, row by row.
#pragma once

#include "Cardtable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tablino {

class Game;

// One row as the rules read it.
struct RowState {
    int32_t Count = 0; // -1 for a marked place
    int32_t Cover1 = 0, Cover2 = 0;
    std::vector<TPlayingCard> Cards; // cards 1..Count, bottom first
};

// The table's fields the rules read and change, and the game's own (Game::ExtraState).
struct RuleFields {
    int32_t RedealCount = 0;
    int32_t MemoryFirst = 0, MemorySecond = 0;
    bool QuatroFull = false;
    bool AutoFinishAvailable = false;
    std::vector<int32_t> Extra;

    bool operator==(const RuleFields &) const = default;
};

// A row an action changed, as it was and as it became; its kind and whether its cards are in play
// (Game::HoldsCardsInPlay) as they were, for the score.
struct RowChange {
    int32_t Row = 0;
    int32_t Kind = 0;
    bool InPlay = true;
    RowState Before, After;
};

// What one action changed.
struct TableStep {
    std::vector<RowChange> Rows; // in row order
    RuleFields Before, After;
    bool WonBefore = false, WonAfter = false;
};

// The same card: the same deck card with the same face state.
bool SameCard(const TPlayingCard &a, const TPlayingCard &b);

class TableSnapshot {
public:
    // Keeps the state of `table`; `game` is the game on it (null for none), asked for its own state
    // and whether the table is won.
    void Take(const TCardtable &table, const Game *game);

    // The step from the kept state to `table` as it is now. Nothing when the action changed nothing
    // the rules read (or only offered "Auto finish"), or when the table no longer has the rows the
    // snapshot kept (a new deal).
    std::optional<TableStep> StepTo(const TCardtable &table, const Game *game) const;

    int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }

private:
    struct Head {
        int32_t Count, Cover1, Cover2;
        int32_t First; // index of the row's first card in cards_
    };
    bool RowDiffers(const TRow &row, const Head &head) const;
    RowState StateOf(const Head &head) const;

    std::vector<Head> rows_; // rows 1..RowCount
    std::vector<TPlayingCard> cards_;
    RuleFields fields_;
    bool won_ = false;
};

// Puts the state before the step (undo) or after it (redo) back on the table and clears the
// selection. False, changing nothing, when the step does not fit the table (rows it names that the
// table does not have, a count outside -1..104).
bool ApplyStep(TCardtable &table, const Game *game, const TableStep &step, bool undo);

} // namespace tablino
