/*
 * Keeps two stacks of recorded steps. Undo moves the top of done_ to undone_, and Redo moves it
 * back; each returns a pointer to the moved step. CancelUndo and CancelRedo make the reverse move
 * when the caller could not apply that step. Record empties undone_.
 */
#include "UndoHistory.h"

namespace tablino {

void UndoHistory::Record(RecordedStep step)
{
    done_.push_back(std::move(step));
    undone_.clear();
}

const RecordedStep *UndoHistory::Undo()
{
    if (done_.empty())
        return nullptr;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    // The pointer is into undone_ and holds only until that vector next changes.
    return &undone_.back();
}

const RecordedStep *UndoHistory::Redo()
{
    if (undone_.empty())
        return nullptr;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &done_.back();
}

void UndoHistory::CancelUndo()
{
    if (undone_.empty())
        return;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
}

void UndoHistory::CancelRedo()
{
    if (done_.empty())
        return;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
}

void UndoHistory::Clear()
{
    done_.clear();
    undone_.clear();
}

} // namespace tablino
