// The record of the deal being played: every user action that changed the table becomes a step that
// can be undone and redone, and is scored. The window calls BeginAction and EndAction around each
// press, release and "Auto finish"; nothing here needs a window beyond the table's drawing interface.
//
// Two signals tell what happened, for whoever keeps statistics: StepRecorded after every step (the
// first one of a deal makes it a deal played) and WinRecorded when a step won the game.
#pragma once

#include "Cardtable.h"
#include "ScoreKeeper.h"
#include "TableSnapshot.h"
#include "TableWindow.h"
#include "UndoHistory.h"

#include <QObject>

#include <cstdint>

namespace tablino {

class PlayRecorder : public QObject {
    Q_OBJECT
public:
    explicit PlayRecorder(QObject *parent = nullptr);

    ScoreKeeper &Score() { return score_; }
    const ScoreKeeper &Score() const { return score_; }

    // A new deal lies on the table (a start, Restart, a game switch): the history goes, the deal is
    // scored from 0.
    void NewDeal(const TCardtable &table);
    // The cards on the table were replaced ("Load Game"): the history goes, the score stays.
    void ForgetSteps(const TCardtable &table);

    // Around one user action. EndAction records a step when the action changed what the rules read,
    // scores it with `seconds` played and answers true then; a refused action records nothing.
    void BeginAction(const TCardtable &table);
    bool EndAction(const TCardtable &table, int32_t seconds);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    size_t StepsDone() const { return history_.Steps(); }
    bool WonOnTable() const { return won_; }

    // Takes the last step back (Undo) or makes the last undone step again (Redo): the table, its
    // selection cleared, and the score; then repaints what changed. False when there was none.
    bool Undo(TCardtable &table, TableWindow &window);
    bool Redo(TCardtable &table, TableWindow &window);

    // The seconds counter reached `seconds`.
    void Tick(int32_t seconds);

signals:
    // A step was recorded; `firstOfDeal` for the deal's first step.
    void StepRecorded(bool firstOfDeal);
    // The step just recorded won the game with `score` (as shown) after `seconds`; `firstOfDeal` for
    // the deal's first win (a win undone and made again is the same deal won).
    void WinRecorded(int32_t score, int32_t seconds, bool firstOfDeal);
    // What undo and redo offer or the score changed.
    void Changed();

private:
    bool Apply(TCardtable &table, TableWindow &window, bool undo);

    UndoHistory history_;
    ScoreKeeper score_;
    TableSnapshot before_;
    bool actionOpen_ = false;
    bool won_ = false;         // the table is won now
    bool stepMade_ = false;    // the deal has had a step
    bool winRecorded_ = false; // the deal has been won
};

} // namespace tablino
