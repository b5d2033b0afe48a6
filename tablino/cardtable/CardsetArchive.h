// Taking a cardset file out of a zip archive before it is handed to the cardset library.
#pragma once

#include "Result.h"

#include <QString>

// The largest cardset entry we take out of an archive, uncompressed.
inline constexpr qint64 kMaxCardsetEntryBytes = qint64(256) * 1024 * 1024;

// Looks at every entry of the archive in order; an entry whose extension, upper-cased, is ".DOVA",
// ".DVP" or ".DECK" is remembered, a later one replacing an earlier one (directory entries never count).
// Extracts only the remembered entry, under its base name (its folder names dropped, so nothing lands
// outside `folder`), into `folder`, which must exist and should be private to the caller (for example a
// QTemporaryDir). Answers the extracted file's full path. Fails, with the reason, when there is no such
// archive or it cannot be opened, it holds no cardset entry ("the zip archive holds no .DOVA, .DVP or
// .DECK entry"), the entry is encrypted or not a plain file, is larger than kMaxCardsetEntryBytes
// uncompressed, its data is damaged or cannot be written. Nothing is left in `folder` after a failure
// (an older file of the same name there is left as it was).
common::Result<QString> ExtractCardset(const QString &zipPath, const QString &folder);

// True when the extension of the path, upper-cased, is ".ZIP".
bool IsZipPath(const QString &path);

// The extension of the last component of a path or archive entry name, from its last dot on and
// upper-cased (".DVP"); empty when that component has no dot. Both '/' and '\' separate components.
QString UpperExtension(const QString &name);
