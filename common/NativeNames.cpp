/*
 * Keeps one process-wide map, guarded by a mutex, from each QString to the exact bytes it was
 * decoded from; NativeName consults it before falling back to the locale's encoding.
 */
#include "NativeNames.h"

#include <QFile>
#include <QHash>

#include <mutex>

namespace common {

namespace {

struct Remembered {
    std::mutex lock;
    QHash<QString, QByteArray> names;
};

Remembered &TheNames()
{
    static Remembered remembered;
    return remembered;
}

} // namespace

QString RememberNativeName(const QByteArray &name)
{
    const QString held = QFile::decodeName(name);
    // Only names whose bytes are not given back by re-encoding are stored; any other name is
    // rebuilt on demand.
    if (QFile::encodeName(held) != name) {
        Remembered &remembered = TheNames();
        const std::lock_guard<std::mutex> guard(remembered.lock);
        remembered.names.insert(held, name);
    }
    return held;
}

QByteArray NativeName(const QString &path)
{
    {
        Remembered &remembered = TheNames();
        const std::lock_guard<std::mutex> guard(remembered.lock);
        const auto found = remembered.names.constFind(path);
        if (found != remembered.names.constEnd())
            return *found;
    }
    return QFile::encodeName(path);
}

} // namespace common
