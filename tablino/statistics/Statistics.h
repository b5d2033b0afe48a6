// The player's statistics: for every game kind, and for a game with levels every level, how many deals
// were played and won, the winning streaks, the fastest win and the best "Normal" score; and the Vegas
// running total, which carries from deal to deal. Pure counting, no files and no windows: the main
// window tells it when a deal starts, when the first step is made and when the game is won.
//
// A deal counts as played once its first step is made (or once it is won without one), and counts as
// won once, however often the player undoes the win and wins again. A deal that was played and is
// left unwon for a new one breaks the winning streak of its kind.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tablino {

// The limits of every number kept; larger numbers are held at the limit (and refused when read).
constexpr int32_t kMaxDeals = 100'000'000;        // deals played, won, streaks
constexpr int32_t kMaxWinSeconds = 1'000'000'000; // the fastest win (about 31 years)
constexpr int32_t kMaxScore = 1'000'000'000;      // the best "Normal" score (never below 0)
constexpr int32_t kMaxVegas = 1'000'000'000;      // the Vegas total, either way from 0

// One game kind: a game, with a level ("A", "B", "C") when the game has levels, else without one.
struct StatisticsKind {
    QString Game;    // the game key, as GamePlayed holds it
    QString Level;   // empty for a game without levels
    QString Caption; // "Klondike, Easy", "Freecell"
    // The name the statistics file gives it: "KLONDIKE-A", "FREECEL".
    QString Name() const { return Level.isEmpty() ? Game : Game + QLatin1Char('-') + Level; }
    bool operator==(const StatisticsKind &) const = default;
};

struct GameRecord {
    int32_t Played = 0;
    int32_t Won = 0;
    int32_t Streak = 0; // wins in a row up to now
    int32_t LongestStreak = 0;
    std::optional<int32_t> FastestWin; // seconds; none before the first win
    std::optional<int32_t> BestScore;  // none before a win with a "Normal" score

    // Won in percent of played, rounded to the nearest whole; nothing before the first deal.
    std::optional<int32_t> WinRate() const;
    bool operator==(const GameRecord &) const = default;
};

class Statistics {
public:
    // Every game kind of the game table, nothing counted yet.
    Statistics();

    const std::vector<StatisticsKind> &Kinds() const { return kinds_; }
    // The index in Kinds() of the kind of `game` at `level` (the level is passed over for a game
    // without levels); -1 when there is none (an unknown game, or a level that game does not have).
    int KindOf(const QString &game, const QString &level) const;
    const GameRecord &Record(int kind) const { return records_[size_t(kind)]; }
    GameRecord &Record(int kind) { return records_[size_t(kind)]; }

    // A new deal of `game` at `level` (new game, Restart, game switch, a loaded game): ends the deal
    // before it, which breaks the streak of its kind when it was played and not won.
    void DealStarted(const QString &game, const QString &level);
    // A step of the deal: the first one counts the deal as played. True when it counted.
    bool StepMade();
    // The deal is won after `seconds`, with `normalScore` when the "Normal" score was kept. Counts
    // once per deal (and counts the deal as played when no step has); true when it counted.
    bool Won(int64_t seconds, std::optional<int32_t> normalScore);
    // Forgets what was counted of `game` (all its levels) or of every game. A deal of that game being
    // played is counted again from its next step, unless it was won already.
    void Reset(const QString &game);
    void ResetAll();

    int32_t Vegas() const { return vegas_; }
    // Held within ±kMaxVegas.
    void SetVegas(int32_t total);

    // The deal being played: its kind (-1 when none, or of no kind), whether it counted as played
    // and as won. The file keeps a deal that was played and not won, so that a deal left by ending
    // the program still breaks its streak when the next one starts.
    int DealKind() const { return dealKind_; }
    bool DealPlayed() const { return dealPlayed_; }
    bool DealWon() const { return dealWon_; }
    // Whether anything more of the deal being played can count before it is won: false once it has
    // counted as played, or when no deal of a kind is being played.
    bool WaitsForFirstStep() const { return dealKind_ >= 0 && !dealPlayed_; }
    // Restores a deal that was played and not won (the file's); -1 for none.
    void SetUnfinishedDeal(int kind);

    bool operator==(const Statistics &) const = default;

private:
    void CountPlayed();

    std::vector<StatisticsKind> kinds_;
    std::vector<GameRecord> records_;
    int32_t vegas_ = 0;
    int dealKind_ = -1;
    bool dealPlayed_ = false;
    bool dealWon_ = false;
};

} // namespace tablino
