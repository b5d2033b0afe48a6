#include "ExtractionFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tablino {

namespace {

const QString kPrefix = QStringLiteral("instance-");
const QString kLockSuffix = QStringLiteral(".lock");

// An exclusive lock on the file at `path`, made if need be: the descriptor, or -1 when another
// process holds the lock. The system lets go of it when the process ends, however it ends.
int LockExclusively(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString ExtractionBase()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!cache.isEmpty())
        return QDir(cache).filePath(QStringLiteral("extracted"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tablino-%1").arg(::getuid()));
}

void SweepDeadExtractionFolders()
{
    const QDir base(ExtractionBase());
    if (!base.exists())
        return;
    const QStringList folders = base.entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : folders) {
        // An instance locks before it makes its folder and holds the lock while it runs: a lock we can
        // take, or none, means the folder was left over.
        const QString lockPath = base.filePath(name + kLockSuffix);
        const int fd = LockExclusively(lockPath);
        if (fd < 0)
            continue; // its instance still runs
        QDir(base.filePath(name)).removeRecursively();
        QFile::remove(lockPath);
        ::close(fd);
    }
}

QString InstanceExtractionFolder()
{
    static std::once_flag made;
    static QString folder; // the lock's descriptor stays open, and so locked, until the process ends
    std::call_once(made, [] {
        SweepDeadExtractionFolders();
        const QString base = ExtractionBase();
        if (!QDir().mkpath(base))
            return;
        QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A name no other instance holds: a temporary folder's name, then its lock, then the folder.
        for (int attempt = 0; attempt < 20; ++attempt) {
            QTemporaryDir probe(QDir(base).filePath(kPrefix + QStringLiteral("XXXXXX")));
            if (!probe.isValid())
                return;
            const QString candidate = probe.path();
            probe.setAutoRemove(false); // it goes now, and must not take the folder made below with it
            probe.remove();
            const int fd = LockExclusively(candidate + kLockSuffix);
            if (fd < 0)
                continue;
            if (!QDir().mkdir(candidate)) {
                ::close(fd);
                continue;
            }
            folder = candidate;
            return;
        }
    });
    return folder;
}

} // namespace tablino
