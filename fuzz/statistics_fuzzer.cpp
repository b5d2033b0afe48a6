// Fuzz target: reading arbitrary bytes as a statistics file. What is read always holds together
// (won <= played, streak <= longest streak <= won, a fastest win and a best score only after a win,
// every number within its limits); the problems named show no control characters; and what was read,
// written and read again, reads without a problem as the same statistics.
#include "StatisticsFile.h"

#include <cstdint>

namespace {

bool Within(const std::optional<int32_t> &value, int32_t high) { return !value || (*value >= 0 && *value <= high); }

bool HoldsTogether(const tablino::GameRecord &r)
{
    using namespace tablino;
    return r.Played >= 0 && r.Played <= kMaxDeals && r.Won >= 0 && r.Won <= r.Played && r.LongestStreak >= 0 &&
           r.LongestStreak <= r.Won && r.Streak >= 0 && r.Streak <= r.LongestStreak &&
           Within(r.FastestWin, kMaxWinSeconds) && Within(r.BestScore, kMaxScore) &&
           (r.Won > 0 || (!r.FastestWin && !r.BestScore));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const tablino::StatisticsRead read = tablino::ParseStatistics(bytes);
    const tablino::Statistics &statistics = read.Value;
    for (size_t i = 0; i < statistics.Kinds().size(); ++i)
        if (!HoldsTogether(statistics.Record(int(i))))
            __builtin_trap();
    if (statistics.Vegas() < -tablino::kMaxVegas || statistics.Vegas() > tablino::kMaxVegas)
        __builtin_trap();
    for (const QString &problem : read.Problems)
        for (const QChar c : problem)
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
                __builtin_trap();
    const tablino::StatisticsRead again = tablino::ParseStatistics(tablino::StatisticsBytes(statistics));
    if (!again.Problems.isEmpty() || !(again.Value == statistics))
        __builtin_trap();
    return 0;
}
