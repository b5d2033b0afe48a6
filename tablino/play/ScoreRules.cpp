/*
 * Turns a step's row changes into the counts the score rules use, and turns those counts into
 * points. CountStep reads a TableStep and sorts each changed row by its kind into foundation,
 * waste and tableau counts. PointsOf then weighs the counts by the constants below, choosing
 * Klondike Vegas, Klondike Normal or the cards-left-play rule of the other games from the
 * ScoreContext. DealCost and TimePenalty give the charges that belong to no step. PointsOf,
 * DealCost and TimePenalty all give 0 when scoring is None.
 */
#include "ScoreRules.h"

#include <algorithm>

namespace tablino {

namespace {

// Klondike, "Normal".
constexpr int32_t kToFoundation = 10;
constexpr int32_t kWasteToColumn = 5;
constexpr int32_t kTurnedUp = 5;
constexpr int32_t kFromFoundation = -15;
constexpr int32_t kRefill = -100;
constexpr int32_t kRefillHard = -20;
// The bonus of a timed win is this divided by the seconds played, once the game took this long.
constexpr int32_t kWinBonus = 700000;
// Below this many seconds no bonus is given, which also keeps the division in PointsOf away from
// 0; at 30 seconds the bonus is 700000 / 30 = 23333.
constexpr int32_t kBonusSeconds = 30;
// Klondike, "Vegas".
constexpr int32_t kVegasDeal = 52;
constexpr int32_t kVegasCard = 5;
// The other games.
constexpr int32_t kCardLeftPlay = 10;
// "Timed".
constexpr int32_t kPenalty = 2;
constexpr int32_t kPenaltySeconds = 10;

// Only a rise counts: 3 → 5 gives 2, and 5 → 3 gives 0.
int32_t Gain(int32_t before, int32_t after) { return std::max(after - before, 0); }
int32_t Loss(int32_t before, int32_t after) { return std::max(before - after, 0); }
// A marked place has Count -1 and counts as 0 cards, so an empty place that becomes a marked one
// is no loss.
int32_t CardsOf(const RowState &row) { return std::max(row.Count, 0); }

} // namespace

// Any value other than Vegas or None falls out of the switch and reads as Normal.
QString ScoreModeName(ScoreMode mode)
{
    switch (mode) {
    case ScoreMode::Vegas:
        return QStringLiteral("Vegas");
    case ScoreMode::None:
        return QStringLiteral("None");
    case ScoreMode::Normal:
        break;
    }
    return QStringLiteral("Normal");
}

std::optional<ScoreMode> ScoreModeOfName(const QString &name)
{
    // Case is ignored, so "vegas" and "VEGAS" both give Vegas.
    for (ScoreMode mode : {ScoreMode::Normal, ScoreMode::Vegas, ScoreMode::None})
        if (name.compare(ScoreModeName(mode), Qt::CaseInsensitive) == 0)
            return mode;
    return std::nullopt;
}

StepCounts CountStep(const TableStep &step)
{
    StepCounts counts;
    // A redeal count that went down reads as no refill, not as a negative one.
    counts.Refills = std::max(step.After.RedealCount - step.Before.RedealCount, 0);
    // wasteLoss and columnGain are summed over all rows and matched after the loop. If the waste
    // loses 1, a column gains 1 and nothing left a foundation, WasteToColumn is 1. Had that card
    // come from a foundation, FromFoundation 1 takes it off and WasteToColumn is 0.
    int32_t wasteLoss = 0, columnGain = 0;
    for (const RowChange &change : step.Rows) {
        const int32_t before = CardsOf(change.Before), after = CardsOf(change.After);
        if (change.InPlay)
            counts.LeftPlay += before - after;
        if (change.Kind >= kFirstFoundation && change.Kind <= kLastFoundation) {
            counts.ToFoundation += Gain(before, after);
            counts.FromFoundation += Loss(before, after);
        } else if (change.Kind == kWasteRow) {
            wasteLoss += Loss(before, after);
        } else if (change.Kind == kTableauRow) {
            columnGain += Gain(before, after);
            // A card that lay face down and lies face up in the same place now.
            for (int32_t i = 0; i < std::min(before, after); ++i) {
                const TPlayingCard &was = change.Before.Cards[size_t(i)], &is = change.After.Cards[size_t(i)];
                if (was.FaceDown && !is.FaceDown && was.Number == is.Number)
                    ++counts.TurnedUp;
            }
        }
    }
    // A refill takes the waste back to the stock; cards that came down from a foundation are not the
    // waste's.
    if (counts.Refills == 0)
        counts.WasteToColumn = std::min(wasteLoss, std::max(columnGain - counts.FromFoundation, 0));
    // True only for the step that turns the table won, so a step on a table that was already won
    // earns no second bonus.
    counts.Won = step.WonAfter && !step.WonBefore;
    return counts;
}

bool KeepsVegasTotal(const ScoreContext &context) { return context.Klondike && context.Mode == ScoreMode::Vegas; }

StepPoints PointsOf(const StepCounts &counts, const ScoreContext &context)
{
    StepPoints points;
    if (context.Mode == ScoreMode::None)
        return points;
    // Vegas pays per card, net, on the foundations: 3 cards up and 1 down give 5 × (3 − 1) = 10.
    // Turns, refills and the time bonus are not scored.
    if (KeepsVegasTotal(context)) {
        points.Vegas = kVegasCard * (counts.ToFoundation - counts.FromFoundation);
        return points;
    }
    if (!context.Klondike) {
        // Every other game: 10 per card that left play, and negative when more came back than
        // left.
        points.Deal = kCardLeftPlay * counts.LeftPlay;
        return points;
    }
    // Moving a column card to a foundation that uncovers a face-down card gives 10 + 5 = 15. A
    // refill costs 20 at Hard and 100 otherwise.
    points.Deal = kToFoundation * counts.ToFoundation + kWasteToColumn * counts.WasteToColumn +
                  kTurnedUp * counts.TurnedUp + kFromFoundation * counts.FromFoundation +
                  (context.Hard ? kRefillHard : kRefill) * counts.Refills;
    if (counts.Won && context.Timed && context.Seconds >= kBonusSeconds)
        points.Deal += kWinBonus / context.Seconds;
    return points;
}

// Charged only when the Vegas total is kept; every other way of scoring starts a deal at no cost.
int32_t DealCost(const ScoreContext &context) { return KeepsVegasTotal(context) ? kVegasDeal : 0; }

int32_t TimePenalty(const ScoreContext &context, int32_t seconds)
{
    // Vegas keeps no deal score for the penalty to come off.
    if (!context.Timed || context.Mode == ScoreMode::None || KeepsVegasTotal(context))
        return 0;
    // The ticks at 10, 20 and 30 seconds each cost 2; second 0 never does.
    return seconds > 0 && seconds % kPenaltySeconds == 0 ? kPenalty : 0;
}

} // namespace tablino
