#include "StatisticsStore.h"

#include "IniFile.h"
#include "StatisticsFile.h"
#include "UserFile.h"

#include <QDir>
#include <QSaveFile>

#include <utility>

namespace tablino {

namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

// The first few problems of a file, enough to find them, in one line.
QString ProblemsText(const QStringList &problems, qsizetype count)
{
    constexpr qsizetype kListed = 3;
    QString text = problems.mid(0, kListed).join(QStringLiteral("; "));
    if (count > kListed)
        text += QStringLiteral("; and %1 more").arg(count - kListed);
    return text;
}

} // namespace

StatisticsStore::StatisticsStore(const QString &folder)
    : path_(QDir(folder).filePath(QString::fromLatin1(kStatisticsFileName)))
{}

QString StatisticsStore::Open()
{
    statistics_ = Statistics();
    // No file yet holds no statistics: nothing needs writing before something is counted.
    saved_ = StatisticsBytes(statistics_);
    if (!common::UserFileExists(path_))
        return QString();

    StatisticsRead read;
    const common::Result<common::IniFile> file = common::IniFile::Read(path_, kMaxStatisticsBytes);
    if (file)
        read = ParseStatistics(*file);
    else
        read.Problem(file.Reason());
    statistics_ = read.Value;
    if (read.ProblemCount == 0) {
        saved_ = StatisticsBytes(statistics_);
        return QString();
    }

    // The file is written again at the next save, from what could be read; first the damaged one is kept.
    saved_.clear();
    const common::Status kept = KeepDamagedFile();
    if (kept)
        return QStringLiteral("The statistics file %1 is damaged: %2.\nThe statistics go on from what could be read; "
                              "the damaged file is kept as %3.")
            .arg(Native(path_), ProblemsText(read.Problems, read.ProblemCount), Native(BadPath()));
    writable_ = false;
    return QStringLiteral("The statistics file %1 is damaged: %2.\nIt could not be kept as %3 (%4), so it is left as "
                          "it is and the statistics of this session are not saved.")
        .arg(Native(path_), ProblemsText(read.Problems, read.ProblemCount), Native(BadPath()), kept.Reason());
}

common::Status StatisticsStore::KeepDamagedFile() const
{
    // Only a regular file is copied: a pipe would block the program, a folder has no bytes to keep.
    const common::Result<QByteArray> bytes = common::ReadUserFile(path_);
    if (!bytes)
        return common::Failure{bytes.Reason()};
    QSaveFile bad(BadPath());
    if (!bad.open(QIODevice::WriteOnly) || bad.write(*bytes) != bytes->size() || !bad.commit())
        return common::Failure{bad.errorString()};
    return common::Done();
}

QString StatisticsStore::Save()
{
    if (!writable_)
        return QString();
    const common::IniFile file = StatisticsIni(statistics_);
    QByteArray bytes = file.Bytes();
    if (bytes == saved_)
        return QString();
    const common::Status written = file.Write(path_);
    if (written) {
        saved_ = std::move(bytes);
        return QString();
    }
    if (std::exchange(saveFailedOnce_, true))
        return QString();
    return QStringLiteral("The statistics could not be saved to %1.\n%2").arg(Native(path_), written.Reason());
}

} // namespace tablino
