// Opening files a user names (cardsets, zip archives, pictures, sounds, saved games, playlists,
// projects): only regular files are opened, never blocking on open — a pipe without a writer would
// hang the program — and anything else is refused with a reason a user can read.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace common {

// The largest file the programs read whole unless a reader sets its own limit.
constexpr qint64 kMaxUserFileBytes = 256ll * 1024 * 1024;

// Whether anything (a file, a folder, a pipe, a link) is at `path`.
bool UserFileExists(const QString &path);

// A descriptor of the regular file `path`, open for reading, for a reader that takes descriptors
// (the zip library); the caller closes it. Refused like CheckUserFile.
Result<int> OpenUserFile(const QString &path, qint64 maxBytes = kMaxUserFileBytes);

// Whether `path` names a regular file that can be opened for reading and is no larger than
// `maxBytes`; the reason when not ("is a pipe (FIFO), not a file", "No such file or directory").
Status CheckUserFile(const QString &path, qint64 maxBytes = kMaxUserFileBytes);

// The whole content of the regular file `path`, refused by its size before anything is read when
// it is larger than `maxBytes`.
Result<QByteArray> ReadUserFile(const QString &path, qint64 maxBytes = kMaxUserFileBytes);

} // namespace common
