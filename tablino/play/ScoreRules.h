// The score rules: what a step did in the terms the rules count, and the points each way of scoring
// gives for it. Klondike has rules of its own; every other game counts the cards that leave play.
#pragma once

#include "TableSnapshot.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tablino {

// Options › Score: the way of scoring ("Timed" is a switch of its own).
enum class ScoreMode { Normal, Vegas, None };

// The names the modes have in the settings; an unknown name reads as nothing.
QString ScoreModeName(ScoreMode mode);
std::optional<ScoreMode> ScoreModeOfName(const QString &name);

// What one step did.
struct StepCounts {
    int32_t ToFoundation = 0;   // cards that arrived on a foundation
    int32_t FromFoundation = 0; // cards that left a foundation
    int32_t WasteToColumn = 0;  // cards the waste gave to a column
    int32_t TurnedUp = 0;       // face-down column cards now face up
    int32_t Refills = 0;        // stock refills
    int32_t LeftPlay = 0;       // cards that left play, less those that came back
    bool Won = false;           // the step won the game

    bool operator==(const StepCounts &) const = default;
};

StepCounts CountStep(const TableStep &step);

// What the points of a step depend on besides the step.
struct ScoreContext {
    ScoreMode Mode = ScoreMode::Normal;
    bool Timed = false;
    bool Klondike = false; // the game is Klondike, which has rules of its own
    bool Hard = false;     // the level is Hard ("C")
    int32_t Seconds = 0;   // the seconds played when the step was made
};

// Points of a step: for the deal's own score, and for the running Vegas total.
struct StepPoints {
    int32_t Deal = 0;
    int32_t Vegas = 0;

    bool operator==(const StepPoints &) const = default;
};

// The running Vegas total is what is scored: Klondike played for Vegas.
bool KeepsVegasTotal(const ScoreContext &context);

// The points of one step, before the deal's score is held at 0.
StepPoints PointsOf(const StepCounts &counts, const ScoreContext &context);

// What a new deal costs the Vegas total.
int32_t DealCost(const ScoreContext &context);

// What the tick that reached `seconds` takes off the deal's score: 2 every tenth second when timed.
int32_t TimePenalty(const ScoreContext &context, int32_t seconds);

} // namespace tablino
