// The pictures of a folder that Prev and Next step through.
#pragma once

#include <QString>
#include <QStringList>

namespace deckwerk {

// The paths (folder + name) of every entry of `folder` whose name matches the wildcard `mask`
// ("*.JPG"), capitals or not. Sorted by name, capitals aside (and by the exact name where only
// capitals differ), so the order is the same on every file system.
QStringList LoadFilesByMask(const QString &folder, const QString &mask);

// The mask of the pictures that go with `path`: its own kind of file ("*.JPG" for "x.jpg", "*.GIF"
// for "x.gif"), "*.BMP" for a name without a picture extension.
QString PictureMaskFor(const QString &path);

// Sorts paths as LoadFilesByMask does: by name, capitals aside, then exactly.
void SortByName(QStringList &paths);

} // namespace deckwerk
