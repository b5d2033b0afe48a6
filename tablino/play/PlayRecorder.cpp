/*
 * Turns user actions into undoable, scored steps. BeginAction snapshots the table, and EndAction
 * compares the table with that snapshot to get a TableStep. The step is scored through
 * ScoreKeeper, stored in UndoHistory and announced by signal. Undo and Redo replay a stored step
 * on the table through Apply and move its points back or forth. NewDeal clears the history and the
 * per-deal flags; ForgetSteps clears only the history and the won state.
 */
#include "PlayRecorder.h"

#include "GameTable.h"
#include "Rendering.h"
#include "StepRedraw.h"

namespace tablino {

PlayRecorder::PlayRecorder(QObject *parent) : QObject(parent) {}

void PlayRecorder::NewDeal(const TCardtable &table)
{
    history_.Clear();
    actionOpen_ = false;
    const Game *game = FindGame(table.GamePlayed);
    // A game FindGame does not know counts as not won.
    won_ = game != nullptr && game->IsWon(table);
    stepMade_ = false;
    winRecorded_ = false;
    score_.NewDeal(table.GamePlayed, table.Level);
    emit Changed();
}

void PlayRecorder::ForgetSteps(const TCardtable &table)
{
    history_.Clear();
    actionOpen_ = false;
    const Game *game = FindGame(table.GamePlayed);
    won_ = game != nullptr && game->IsWon(table);
    emit Changed();
}

void PlayRecorder::BeginAction(const TCardtable &table)
{
    before_.Take(table, FindGame(table.GamePlayed));
    actionOpen_ = true;
}

bool PlayRecorder::EndAction(const TCardtable &table, int32_t seconds)
{
    // The action is closed before anything else, so a second EndAction without a BeginAction
    // records nothing.
    if (!actionOpen_)
        return false;
    actionOpen_ = false;
    std::optional<TableStep> step = before_.StepTo(table, FindGame(table.GamePlayed));
    // An action that changed nothing the rules read gives no step.
    if (!step)
        return false;
    const bool firstStep = !stepMade_;
    // Only a step from unwon to won is a win; a step on a table already won is not. A deal won,
    // undone and won again by a new move gives firstWin false, since winRecorded_ stays set.
    const bool won = step->WonAfter && !step->WonBefore;
    const bool firstWin = won && !winRecorded_;
    stepMade_ = true;
    winRecorded_ = winRecorded_ || won;
    won_ = step->WonAfter;
    const StepPoints points = score_.Score(*step, seconds);
    history_.Record({std::move(*step), points});
    emit StepRecorded(firstStep);
    if (won)
        emit WinRecorded(score_.Shown(), seconds, firstWin);
    emit Changed();
    return true;
}

bool PlayRecorder::Apply(TCardtable &table, TableWindow &window, bool undo)
{
    const RecordedStep *step = undo ? history_.Undo() : history_.Redo();
    if (step == nullptr)
        return false;
    // The frame of a selection shown in click-select mode goes with the selection.
    if (!table.DragDrop && table.SourceRow >= 1 && table.SourceRow <= table.RowCount)
        EraseSelectionFrame(table, table.SourceRow, window);
    // If the table refuses the step, the history's cursor is moved back so the same step can be
    // tried again.
    if (!ApplyStep(table, FindGame(table.GamePlayed), step->Table, undo)) {
        undo ? history_.CancelUndo() : history_.CancelRedo();
        return false;
    }
    undo ? score_.TakeBack(step->Points) : score_.CountAgain(step->Points);
    // After undo the table stands as before the step, so the step's WonBefore is the won state;
    // after redo it is WonAfter.
    won_ = undo ? step->Table.WonBefore : step->Table.WonAfter;
    RedrawStep(table, step->Table, window);
    emit Changed();
    return true;
}

bool PlayRecorder::Undo(TCardtable &table, TableWindow &window) { return Apply(table, window, true); }

bool PlayRecorder::Redo(TCardtable &table, TableWindow &window) { return Apply(table, window, false); }

void PlayRecorder::Tick(int32_t seconds)
{
    const int32_t shown = score_.Shown();
    score_.Tick(seconds, won_);
    // Changed is emitted only when the shown score moved, not on every tick.
    if (score_.Shown() != shown)
        emit Changed();
}

} // namespace tablino
