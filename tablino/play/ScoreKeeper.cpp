/*
 * Keeps the deal's score, never below 0, and the Vegas total across deals. Each step's points come
 * from PointsOf and CountStep in ScoreRules, given the Context built from mode, timing, game and
 * level.
 */
#include "ScoreKeeper.h"

#include <algorithm>

namespace tablino {

void ScoreKeeper::NewDeal(const QString &key, const QString &level)
{
    key_ = key;
    level_ = level;
    deal_ = 0;
    // DealCost decides from the context what a deal costs.
    vegas_ -= DealCost(Context(0));
}

ScoreContext ScoreKeeper::Context(int32_t seconds) const
{
    return {mode_, timed_, key_ == QLatin1String("KLONDIKE"), level_ == QLatin1String("C"), seconds};
}

// With deal_ at 3 and points -10, deal_ becomes 0, not -7.
void ScoreKeeper::AddToDeal(int32_t points) { deal_ = std::max(deal_ + points, 0); }

StepPoints ScoreKeeper::Score(const TableStep &step, int32_t seconds)
{
    const StepPoints points = PointsOf(CountStep(step), Context(seconds));
    const int32_t before = deal_;
    AddToDeal(points.Deal);
    vegas_ += points.Vegas;
    // With deal_ at 3 and a step worth -10, -3 is returned, so undo adds back exactly the 3 points
    // taken.
    return {deal_ - before, points.Vegas};
}

void ScoreKeeper::TakeBack(const StepPoints &points)
{
    AddToDeal(-points.Deal);
    vegas_ -= points.Vegas;
}

void ScoreKeeper::CountAgain(const StepPoints &points)
{
    AddToDeal(points.Deal);
    vegas_ += points.Vegas;
}

void ScoreKeeper::Tick(int32_t seconds, bool won)
{
    if (!won)
        AddToDeal(-TimePenalty(Context(seconds), seconds));
}

int32_t ScoreKeeper::Shown() const
{
    if (mode_ == ScoreMode::None)
        return 0;
    return KeepsVegasTotal(Context(0)) ? vegas_ : deal_;
}

} // namespace tablino
