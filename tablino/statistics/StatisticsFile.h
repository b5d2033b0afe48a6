// The statistics file, "statistics.ini" in the player's folder: one section for each game kind, named
// as StatisticsKind::Name gives it, and a last section "Totals":
//
//   [KLONDIKE-A]            [Totals]
//   Played=12               Vegas=-104
//   Won=5                   Unfinished=KLONDIKE-C
//   Streak=2
//   LongestStreak=3
//   FastestWin=184
//   BestScore=
//
// FastestWin (seconds) and BestScore are empty while there is none; Unfinished names the kind of a
// deal that counted as played and was not won when the file was written, or is empty. Every section
// and key is always written, "Totals" last, so that a file cut short shows.
#pragma once

#include "IniFile.h"
#include "Statistics.h"

#include <QByteArray>
#include <QStringList>

namespace tablino {

inline constexpr const char *kStatisticsFileName = "statistics.ini";

// What could be read of a statistics file, and what was wrong with it, one short text a problem;
// no problems for a file as the program writes it. Every number is held to its limits and the counts
// of a kind to won <= played, streak <= longest streak <= won; what breaks them is a problem.
struct StatisticsRead {
    Statistics Value;
    QStringList Problems;       // the first kNamedProblems
    qsizetype ProblemCount = 0; // all of them

    static constexpr qsizetype kNamedProblems = 20;
    void Problem(const QString &text);
};

StatisticsRead ParseStatistics(const common::IniFile &file);
StatisticsRead ParseStatistics(const QByteArray &bytes);

common::IniFile StatisticsIni(const Statistics &statistics);
QByteArray StatisticsBytes(const Statistics &statistics);

} // namespace tablino
