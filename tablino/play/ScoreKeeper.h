// The score of the game on the table: the way of scoring the player chose, the deal's own score and
// the running Vegas total. Steps are scored as they are recorded; undo takes their points back.
#pragma once

#include "ScoreRules.h"

#include <QString>

#include <cstdint>

namespace tablino {

class ScoreKeeper {
public:
    ScoreMode Mode() const { return mode_; }
    void SetMode(ScoreMode mode) { mode_ = mode; }
    bool Timed() const { return timed_; }
    void SetTimed(bool timed) { timed_ = timed; }

    // A deal of the game of `key` on `level` begins: the deal's score starts at 0, and Klondike played
    // for Vegas pays for the deal.
    void NewDeal(const QString &key, const QString &level);

    // Scores a step made after `seconds` played. Answers the points as they were counted (the deal's
    // score never goes below 0), which undo takes back.
    StepPoints Score(const TableStep &step, int32_t seconds);
    // Undo takes a step's points back; redo counts them again.
    void TakeBack(const StepPoints &points);
    void CountAgain(const StepPoints &points);

    // The seconds counter reached `seconds`; a won table is no longer timed.
    void Tick(int32_t seconds, bool won);

    // What the status bar shows: the Vegas total for Klondike played for Vegas, else the deal's score;
    // 0 with "None".
    int32_t Shown() const;
    int32_t DealScore() const { return deal_; }

    // The running Vegas total: it carries from deal to deal while the program runs; the statistics
    // keep it between runs.
    int32_t VegasTotal() const { return vegas_; }
    void SetVegasTotal(int32_t total) { vegas_ = total; }

    // What the rules of the deal on the table depend on, for `seconds` played.
    ScoreContext Context(int32_t seconds) const;

private:
    void AddToDeal(int32_t points);

    ScoreMode mode_ = ScoreMode::Normal;
    bool timed_ = false;
    QString key_, level_;
    int32_t deal_ = 0;
    int32_t vegas_ = 0;
};

} // namespace tablino
