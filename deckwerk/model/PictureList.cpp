#include "PictureList.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace deckwerk {

void SortByName(QStringList &paths)
{
    std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        const int byName = QString::compare(a, b, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

QStringList LoadFilesByMask(const QString &folder, const QString &mask)
{
    const QDir dir(folder);
    // Every kind of entry, as a listing shows it; a folder or a pipe that matches is refused when
    // it is opened. Without QDir::CaseSensitive the mask matches regardless of capitals.
    const QStringList names =
        dir.entryList({mask}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths << dir.absoluteFilePath(name);
    SortByName(paths);
    return paths;
}

QString PictureMaskFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    static const QStringList kPictureSuffixes = {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("BMP"),
                                                 QStringLiteral("GIF"), QStringLiteral("PNG")};
    return QStringLiteral("*.") + (kPictureSuffixes.contains(suffix) ? suffix : QStringLiteral("BMP"));
}

} // namespace deckwerk
