// The statistics as the game keeps them: read from "statistics.ini" in the player's folder when the
// program starts, written back whole through a temporary file renamed over it whenever they change.
//
// A file that cannot be read as written (cut short, hand-edited, garbage) is never lost: before
// anything is written over it, it is copied beside as "statistics.ini.bad", and the statistics go on
// from what could be read. When it cannot be kept so (no regular file, the copy fails), nothing is
// written over it while the program runs. Each of these says so once, in the text Open or Save answers.
#pragma once

#include "Result.h"
#include "Statistics.h"

#include <QByteArray>
#include <QString>

namespace tablino {

// The largest statistics file read; the program's own is a few kilobytes.
constexpr qint64 kMaxStatisticsBytes = 1024 * 1024;

class StatisticsStore {
public:
    // The statistics file in the folder `folder`; nothing is read before Open.
    explicit StatisticsStore(const QString &folder);

    QString Path() const { return path_; }
    QString BadPath() const { return path_ + QStringLiteral(".bad"); }

    // Reads the file (a file that does not exist reads as no statistics yet). Answers the message a
    // player should see once, or an empty text when all was well.
    QString Open();

    Statistics &Data() { return statistics_; }
    const Statistics &Data() const { return statistics_; }

    // Writes the statistics when they differ from what the file holds. Answers the message to show
    // the first time writing fails (and an empty text otherwise, also on later failures).
    QString Save();
    // Whether the file may be written: false after a damaged file could not be kept beside.
    bool Writable() const { return writable_; }

private:
    // Copies the damaged file to BadPath through a temporary file; the reason when it cannot.
    common::Status KeepDamagedFile() const;

    QString path_;
    Statistics statistics_;
    QByteArray saved_; // the file as last read or written; no file holds no statistics
    bool writable_ = true;
    bool saveFailedOnce_ = false;
};

} // namespace tablino
