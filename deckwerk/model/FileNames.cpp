#include "FileNames.h"

#include <QDir>

#include <algorithm>

namespace deckwerk {

QString WithExtension(const QString &path, const QString &extension)
{
    // The name starts after the last separator of either kind: paths typed on Windows use '\'.
    const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot >= nameStart && QStringView(path).sliced(dot + 1).compare(extension, Qt::CaseInsensitive) == 0)
        return path;
    return path + QLatin1Char('.') + extension;
}

QString PreviewPath(const QString &tempDir) { return QDir(tempDir).filePath(kPreviewFileName); }

} // namespace deckwerk
