// Opening a picture file a user names: decoded by what its bytes are, never by the name's extension,
// so that a ".jpeg", ".gif" or ".png" file opens as well as a ".jpg" or ".bmp" one. JPEG streams go
// through libjpeg (JpegPicture.h), BMP, GIF and PNG through Qt's readers. Every picture is bounded:
// one of more than kMaxPicturePixels is refused, before decoding wherever the header tells the size.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <cstdint>

namespace deckwerk {

// 100 megapixels: a photo of any camera in use, and 400 MB once decoded.
constexpr int64_t kMaxPicturePixels = 100'000'000;
// A 32-bit BMP of that many pixels with its headers.
constexpr qint64 kMaxPictureFileBytes = 4 * kMaxPicturePixels + 1024 * 1024;

// The kinds of picture the editor opens, told by their first bytes.
enum class PictureKind { Unknown, Jpeg, Bmp, Gif, Png };
PictureKind PictureKindOf(QByteArrayView bytes);

// Whether a picture of width x height may be decoded: at least one pixel, at most kMaxPicturePixels.
bool PictureSizeAllowed(int64_t width, int64_t height);
// The reason a picture of that size is refused.
QString PictureTooLarge(int64_t width, int64_t height);

// The picture in `bytes` as Format_RGB32, transparent parts put on white; or why it cannot be.
common::Result<QImage> DecodePicture(QByteArrayView bytes);

// The picture file `path` (a regular file only), decoded as DecodePicture does.
common::Result<QImage> ReadPicture(const QString &path);

} // namespace deckwerk
