/*
 * Sends every open of a user-named file through OpenRegular, which opens it without blocking,
 * checks through the open descriptor that it is a regular file within the size limit, and only
 * then switches to blocking reads. OpenUserFile gives the descriptor to the caller, CheckUserFile
 * closes it at once, and ReadUserFile reads it to the end through QFile.
 */
#include "UserFile.h"

#include "NativeNames.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

QString SystemError(int number)
{
    // This is the only error given its own words; every other number uses the system's text in the
    // locale's encoding.
    if (number == ENOENT)
        return QStringLiteral("no such file");
    return QString::fromLocal8Bit(std::strerror(number));
}

QString NotRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a pipe (FIFO), not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a file");
    return QStringLiteral("is not a regular file");
}

QString TooLarge(qint64 maxBytes)
{
    // Whole megabytes, rounded down: a limit of 1.5 MiB reads "1 MB".
    return QStringLiteral("is larger than %1 MB").arg(maxBytes / (1024 * 1024));
}

// A descriptor of the regular file at `path`, open for reading and in blocking mode, or -1 and the
// reason in `error`.
int OpenRegular(const QString &path, qint64 maxBytes, qint64 &size, QString &error)
{
    if (path.isEmpty()) {
        error = QStringLiteral("no file name");
        return -1;
    }
    const QByteArray name = NativeName(path);
    // O_NONBLOCK lets a FIFO with no writer open at once instead of hanging; O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemError(errno);
        return -1;
    }
    struct stat status {};
    // fstat on the descriptor examines the very file that was opened, not whatever the path names
    // by now.
    if (::fstat(fd, &status) != 0) {
        error = SystemError(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        error = NotRegular(status.st_mode);
        ::close(fd);
        return -1;
    }
    if (status.st_size > maxBytes) {
        error = TooLarge(maxBytes);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Only O_NONBLOCK is cleared; every other flag is kept.
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    size = static_cast<qint64>(status.st_size);
    return fd;
}

} // namespace

bool UserFileExists(const QString &path)
{
    struct stat status {};
    // lstat does not follow links, so a link whose target is missing still counts as present.
    return !path.isEmpty() && ::lstat(NativeName(path).constData(), &status) == 0;
}

Result<int> OpenUserFile(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    QString error;
    const int fd = OpenRegular(path, maxBytes, size, error);
    if (fd < 0)
        return Failure{error};
    return fd;
}

Status CheckUserFile(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    QString error;
    const int fd = OpenRegular(path, maxBytes, size, error);
    if (fd < 0)
        return Failure{error};
    ::close(fd);
    return Done();
}

Result<QByteArray> ReadUserFile(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    QString error;
    const int fd = OpenRegular(path, maxBytes, size, error);
    if (fd < 0)
        return Failure{error};
    QFile file;
    // With AutoCloseHandle, QFile closes the descriptor on every return below; only a failed open
    // leaves it to be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure{file.errorString()};
    }
    // The size is where reading starts, not a promise: the file may still grow.
    QByteArray bytes;
    bytes.reserve(size);
    char chunk[1 << 16];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            return Failure{file.errorString()};
        if (got == 0)
            break;
        // The limit is checked again while reading because the file may grow past its stat size:
        // with a limit of 100, 90 bytes held and 20 more read, the file is refused.
        if (bytes.size() + got > maxBytes)
            return Failure{TooLarge(maxBytes)};
        bytes.append(chunk, got);
    }
    return bytes;
}

} // namespace common
