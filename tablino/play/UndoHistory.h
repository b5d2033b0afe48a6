// The steps of the deal on the table, to undo and redo: unlimited within a deal. A new step after an
// undo drops what could have been redone.
#pragma once

#include "ScoreRules.h"
#include "TableSnapshot.h"

#include <cstddef>
#include <vector>

namespace tablino {

// A step as it was recorded, with the points it scored.
struct RecordedStep {
    TableStep Table;
    StepPoints Points;
};

class UndoHistory {
public:
    void Record(RecordedStep step);
    // The step to undo, now movable to the redo list; null when there is none.
    const RecordedStep *Undo();
    // The step to redo, now back on the undo list; null when there is none.
    const RecordedStep *Redo();
    // Puts a step that could not be applied back where it came from.
    void CancelUndo();
    void CancelRedo();
    void Clear();

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    size_t Steps() const { return done_.size(); }

private:
    std::vector<RecordedStep> done_;   // the last one is undone first
    std::vector<RecordedStep> undone_; // the last one is redone first
};

} // namespace tablino
