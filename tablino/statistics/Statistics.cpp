/*
 * Keeps one GameRecord per game kind, built from the game table (one kind per level for a game
 * with levels), and follows the current deal through dealKind_, dealPlayed_ and dealWon_.
 * DealStarted closes the previous deal and picks the new kind. StepMade or Won count the deal as
 * played once, and Won counts it as won once. Reset and SetUnfinishedDeal adjust those flags so
 * that later counting stays consistent.
 */
#include "Statistics.h"

#include "GameTable.h"

#include <algorithm>
#include <cmath>

namespace tablino {

namespace {

// The levels of a game that has levels, with the captions of the Level menu.
constexpr std::pair<const char *, const char *> kLevels[] = {{"A", "Easy"}, {"B", "Medium"}, {"C", "Hard"}};

} // namespace

std::optional<int32_t> GameRecord::WinRate() const
{
    if (Played <= 0)
        return std::nullopt;
    // For example, 5 won of 12 played is 41.67 percent, which rounds to 42.
    return int32_t(std::lround(100.0 * Won / Played));
}

Statistics::Statistics()
{
    for (const GameEntry &entry : GameTable()) {
        const QString game = QString::fromLatin1(entry.Key);
        const QString caption = QString::fromLatin1(entry.Caption);
        if (!entry.HasLevels) {
            kinds_.push_back({game, QString(), caption});
            continue;
        }
        for (const auto &[level, name] : kLevels)
            kinds_.push_back(
                {game, QString::fromLatin1(level), caption + QStringLiteral(", ") + QString::fromLatin1(name)});
    }
    // records_[i] belongs to kinds_[i], so the index returned by KindOf addresses both.
    records_.resize(kinds_.size());
}

int Statistics::KindOf(const QString &game, const QString &level) const
{
    for (size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i].Game == game && (kinds_[i].Level.isEmpty() || kinds_[i].Level == level))
            return int(i);
    return -1;
}

void Statistics::DealStarted(const QString &game, const QString &level)
{
    // This must run before dealKind_ is replaced, or the streak of the wrong kind would be broken.
    if (dealKind_ >= 0 && dealPlayed_ && !dealWon_)
        Record(dealKind_).Streak = 0; // the deal was given up
    dealKind_ = KindOf(game, level);
    dealPlayed_ = false;
    dealWon_ = false;
}

void Statistics::CountPlayed()
{
    // Both callers reach this only with dealKind_ >= 0, through WaitsForFirstStep or the check in
    // Won.
    GameRecord &record = Record(dealKind_);
    record.Played = std::min(record.Played + 1, kMaxDeals);
    dealPlayed_ = true;
}

bool Statistics::StepMade()
{
    if (!WaitsForFirstStep())
        return false;
    CountPlayed();
    return true;
}

bool Statistics::Won(int64_t seconds, std::optional<int32_t> normalScore)
{
    if (dealKind_ < 0 || dealWon_)
        return false;
    if (!dealPlayed_)
        CountPlayed();
    dealWon_ = true;
    GameRecord &record = Record(dealKind_);
    // Held at the limit, the counts keep won <= played and streak <= longest <= won.
    record.Won = std::min(record.Won + 1, record.Played);
    record.Streak = std::min(record.Streak + 1, record.Won);
    record.LongestStreak = std::max(record.LongestStreak, record.Streak);
    // A negative time counts as 0 seconds.
    const int32_t time = int32_t(std::clamp<int64_t>(seconds, 0, kMaxWinSeconds));
    record.FastestWin = record.FastestWin ? std::min(*record.FastestWin, time) : time;
    if (normalScore) {
        const int32_t score = std::clamp(*normalScore, 0, kMaxScore);
        record.BestScore = record.BestScore ? std::max(*record.BestScore, score) : score;
    }
    return true;
}

void Statistics::Reset(const QString &game)
{
    for (size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i].Game == game)
            records_[i] = GameRecord();
    if (dealKind_ >= 0 && kinds_[size_t(dealKind_)].Game == game)
        dealPlayed_ = dealWon_; // a won deal stays done; any other counts again from its next step
}

void Statistics::ResetAll()
{
    // A game with levels is reset once for each of its kinds, with the same result each time.
    for (const StatisticsKind &kind : kinds_)
        Reset(kind.Game);
}

void Statistics::SetVegas(int32_t total) { vegas_ = std::clamp(total, -kMaxVegas, kMaxVegas); }

void Statistics::SetUnfinishedDeal(int kind)
{
    const bool known = kind >= 0 && size_t(kind) < kinds_.size();
    dealKind_ = known ? kind : -1;
    // A restored deal counts as played and not won, so the next DealStarted breaks its streak.
    dealPlayed_ = known;
    dealWon_ = false;
}

} // namespace tablino
