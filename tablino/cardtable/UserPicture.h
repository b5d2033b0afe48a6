// Reading a picture file (a background picture, the win picture): only a regular file, never
// blocking on a pipe, decoded by its content.
#pragma once

#include "Result.h"

#include <QImage>
#include <QString>

namespace tablino {

// The largest picture file the game reads.
constexpr qint64 kMaxPictureFileBytes = 64ll * 1024 * 1024;

common::Result<QImage> ReadUserPicture(const QString &path);

} // namespace tablino
