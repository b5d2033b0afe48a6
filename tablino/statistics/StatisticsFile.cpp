#include "StatisticsFile.h"

#include <QSet>

#include <iterator>
#include <optional>

namespace tablino {

namespace {

const QString kTotals = QStringLiteral("Totals");
const QString kVegas = QStringLiteral("Vegas");
const QString kUnfinished = QStringLiteral("Unfinished");

// The keys of a game kind's section, in the order they are written.
const char *const kRecordKeys[] = {"Played", "Won", "Streak", "LongestStreak", "FastestWin", "BestScore"};

// A text from the file as a message may show it: short, and without control characters.
QString Shown(const QString &text)
{
    constexpr qsizetype kShown = 40;
    QString shown = text.left(kShown);
    for (QChar &c : shown)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
            c = QLatin1Char('?');
    return text.size() > kShown ? shown + QStringLiteral("...") : shown;
}

QString Quoted(const QString &text) { return QLatin1Char('"') + Shown(text) + QLatin1Char('"'); }

QString OptionalNumber(const std::optional<int32_t> &value) { return value ? QString::number(*value) : QString(); }

// Reads one section of the file, noting its problems with the section named.
class SectionReader {
public:
    SectionReader(const common::IniFile &file, const QString &section, StatisticsRead &read)
        : file_(file), section_(section), read_(read)
    {}

    void Problem(const QString &text) { read_.Problem(QStringLiteral("[%1] %2").arg(section_, text)); }

    // The value of `key`, or nothing (a problem) when the section lacks it.
    std::optional<QString> Text(const QString &key)
    {
        // A key no section has reads as this null text: an empty value reads as an empty one.
        const QString value = file_.Value(section_, key, QString());
        if (value.isNull()) {
            Problem(QStringLiteral("lacks %1").arg(key));
            return std::nullopt;
        }
        return value;
    }

    // A whole number from `low` to `high`; nothing (a problem) for anything else. `orNone`: an empty
    // value is none, and no problem.
    std::optional<int32_t> Number(const QString &key, int32_t low, int32_t high, bool orNone = false)
    {
        const std::optional<QString> text = Text(key);
        if (!text)
            return std::nullopt;
        if (orNone && text->trimmed().isEmpty())
            return std::nullopt;
        bool number = false;
        const qlonglong value = text->trimmed().toLongLong(&number, 10);
        if (!number || value < low || value > high) {
            Problem(
                QStringLiteral("%1=%2 is not a whole number from %3 to %4").arg(key, Quoted(*text)).arg(low).arg(high));
            return std::nullopt;
        }
        return int32_t(value);
    }

    // Keys the section has twice, or that it should not have.
    void CheckKeys(const QStringList &known)
    {
        QSet<QString> seen;
        for (const QString &key : file_.Keys(section_)) {
            if (!known.contains(key, Qt::CaseInsensitive))
                Problem(QStringLiteral("has the unknown key %1").arg(Quoted(key)));
            else if (seen.contains(key.toLower()))
                Problem(QStringLiteral("has %1 twice").arg(key));
            else
                seen.insert(key.toLower());
        }
    }

private:
    const common::IniFile &file_;
    QString section_;
    StatisticsRead &read_;
};

QStringList RecordKeys()
{
    QStringList keys;
    for (const char *key : kRecordKeys)
        keys << QString::fromLatin1(key);
    return keys;
}

// One game kind's counts; a count that cannot be read is 0, and counts that contradict each other
// are lowered until they agree (never more wins than deals).
GameRecord ReadRecord(SectionReader &section)
{
    GameRecord record;
    record.Played = section.Number(QStringLiteral("Played"), 0, kMaxDeals).value_or(0);
    record.Won = section.Number(QStringLiteral("Won"), 0, kMaxDeals).value_or(0);
    record.Streak = section.Number(QStringLiteral("Streak"), 0, kMaxDeals).value_or(0);
    record.LongestStreak = section.Number(QStringLiteral("LongestStreak"), 0, kMaxDeals).value_or(0);
    record.FastestWin = section.Number(QStringLiteral("FastestWin"), 0, kMaxWinSeconds, true);
    record.BestScore = section.Number(QStringLiteral("BestScore"), 0, kMaxScore, true);
    if (record.Won > record.Played) {
        section.Problem(QStringLiteral("has more deals won (%1) than played (%2)").arg(record.Won).arg(record.Played));
        record.Won = record.Played;
    }
    if (record.LongestStreak > record.Won) {
        section.Problem(QStringLiteral("has a longest streak (%1) longer than the deals won (%2)")
                            .arg(record.LongestStreak)
                            .arg(record.Won));
        record.LongestStreak = record.Won;
    }
    if (record.Streak > record.LongestStreak) {
        section.Problem(QStringLiteral("has a streak (%1) longer than the longest one (%2)")
                            .arg(record.Streak)
                            .arg(record.LongestStreak));
        record.Streak = record.LongestStreak;
    }
    if (record.Won == 0 && (record.FastestWin || record.BestScore)) {
        section.Problem(QStringLiteral("has a fastest win or best score without a deal won"));
        record.FastestWin.reset();
        record.BestScore.reset();
    }
    return record;
}

} // namespace

StatisticsRead ParseStatistics(const common::IniFile &file)
{
    StatisticsRead read;
    Statistics &statistics = read.Value;

    for (const QString &line : file.StrayLines())
        read.Problem(QStringLiteral("the line %1 is no setting").arg(Quoted(line)));

    // The sections this file has, by their names in lower case; every look-up is a set's, so that a
    // file of a great many lines is read in one pass.
    QSet<QString> known;
    for (const StatisticsKind &kind : statistics.Kinds())
        known.insert(kind.Name().toLower());
    known.insert(kTotals.toLower());
    QSet<QString> seen;
    for (const QString &section : file.Sections()) {
        const QString name = section.toLower();
        if (!known.contains(name))
            read.Problem(QStringLiteral("the section [%1] names no game").arg(Shown(section)));
        else if (seen.contains(name))
            read.Problem(QStringLiteral("the section [%1] is there twice").arg(Shown(section)));
        else
            seen.insert(name);
    }

    for (size_t i = 0; i < statistics.Kinds().size(); ++i) {
        const QString name = statistics.Kinds()[i].Name();
        if (!seen.contains(name.toLower()))
            continue; // a game this file does not know yet starts from nothing
        SectionReader section(file, name, read);
        section.CheckKeys(RecordKeys());
        statistics.Record(int(i)) = ReadRecord(section);
    }

    if (!seen.contains(kTotals.toLower())) {
        read.Problem(QStringLiteral("the file ends before its section [Totals]"));
        return read;
    }
    SectionReader totals(file, kTotals, read);
    totals.CheckKeys({kVegas, kUnfinished});
    statistics.SetVegas(totals.Number(kVegas, -kMaxVegas, kMaxVegas).value_or(0));
    if (const std::optional<QString> unfinished = totals.Text(kUnfinished);
        unfinished && !unfinished->trimmed().isEmpty()) {
        int kind = -1;
        for (size_t i = 0; i < statistics.Kinds().size(); ++i)
            if (statistics.Kinds()[i].Name().compare(unfinished->trimmed(), Qt::CaseInsensitive) == 0)
                kind = int(i);
        if (kind < 0)
            totals.Problem(QStringLiteral("%1=%2 names no game").arg(kUnfinished, Quoted(*unfinished)));
        statistics.SetUnfinishedDeal(kind);
    }
    return read;
}

void StatisticsRead::Problem(const QString &text)
{
    if (Problems.size() < kNamedProblems)
        Problems << text;
    ++ProblemCount;
}

StatisticsRead ParseStatistics(const QByteArray &bytes) { return ParseStatistics(common::IniFile::Parse(bytes)); }

common::IniFile StatisticsIni(const Statistics &statistics)
{
    common::IniFile file;
    for (size_t i = 0; i < statistics.Kinds().size(); ++i) {
        const QString name = statistics.Kinds()[i].Name();
        const GameRecord &record = statistics.Record(int(i));
        const QString values[] = {QString::number(record.Played),    QString::number(record.Won),
                                  QString::number(record.Streak),    QString::number(record.LongestStreak),
                                  OptionalNumber(record.FastestWin), OptionalNumber(record.BestScore)};
        for (size_t k = 0; k < std::size(kRecordKeys); ++k)
            file.SetValue(name, QString::fromLatin1(kRecordKeys[k]), values[k]);
    }
    file.SetValue(kTotals, kVegas, QString::number(statistics.Vegas()));
    const bool unfinished = statistics.DealKind() >= 0 && statistics.DealPlayed() && !statistics.DealWon();
    file.SetValue(kTotals, kUnfinished,
                  unfinished ? statistics.Kinds()[size_t(statistics.DealKind())].Name() : QString());
    return file;
}

QByteArray StatisticsBytes(const Statistics &statistics) { return StatisticsIni(statistics).Bytes(); }

} // namespace tablino
