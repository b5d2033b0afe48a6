/*
 * Turns picture bytes into an opaque RGB32 image, choosing the decoder from the leading bytes:
 * JPEG goes to DecodeJpegPicture, and BMP, GIF and PNG go to a Qt image reader. On the Qt path the
 * size is checked against PictureSizeAllowed up to three times: from the file header, from the
 * reader's own size query and on the decoded image. A huge picture is therefore refused as early
 * as its format allows. ReadPicture reads a file capped at kMaxPictureFileBytes and hands its
 * bytes to DecodePicture.
 */
#include "PictureDecoder.h"

#include "JpegPicture.h"
#include "PictureHeader.h"
#include "UserFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace deckwerk {
namespace {

// Qt's readers refuse to allocate more than this; a picture at the limit needs 400 MB.
constexpr int kReaderAllocationMb = static_cast<int>((4 * kMaxPicturePixels) / (1024 * 1024)) + 2;

// Qt's format name for the kinds decoded through Qt; JPEG and Unknown give nullptr, and
// DecodePicture never sends those here.
const char *QtFormat(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Bmp:
        return "bmp";
    case PictureKind::Gif:
        return "gif";
    case PictureKind::Png:
        return "png";
    case PictureKind::Jpeg:
    case PictureKind::Unknown:
        break;
    }
    return nullptr;
}

// Cards are opaque: what a picture leaves transparent shows the paper, white.
QImage Opaque(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    // A failed allocation gives a null image, which DecodeWithQt reports as not fitting in memory.
    if (flat.isNull())
        return flat;
    // White goes down first, then the picture is painted over it with the painter's default
    // blending, so a half-transparent pixel comes out lightened towards white.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    painter.end();
    return flat;
}

common::Result<QImage> DecodeWithQt(QByteArrayView bytes, PictureKind kind)
{
    // The header first: a picture above the bound, or a BMP cut off, is refused before Qt reads it.
    if (const std::optional<DeclaredSize> size = HeaderSize(bytes, kind);
        size && size->Width > 0 && size->Height > 0 && !PictureSizeAllowed(size->Width, size->Height))
        return common::Failure{PictureTooLarge(size->Width, size->Height)};
    if (kind == PictureKind::Bmp)
        if (const common::Status rows = CheckBmpRows(bytes); !rows)
            return common::Failure{rows.Reason()};
    // Wraps the caller's bytes without copying; they stay valid because the buffer and the reader
    // end with this function.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QtFormat(kind));
    reader.setAutoDetectImageFormat(false); // the bytes said which reader; no other gets them
    reader.setAllocationLimit(kReaderAllocationMb);
    // A header-only query; it is invalid when the reader cannot tell, and then only the check
    // after decoding applies.
    const QSize declared = reader.size();
    if (declared.isValid() && !PictureSizeAllowed(declared.width(), declared.height()))
        return common::Failure{PictureTooLarge(declared.width(), declared.height())};
    const QImage picture = reader.read();
    if (picture.isNull())
        return common::Failure{QStringLiteral("cannot be read as a %1 picture: %2")
                                   .arg(QString::fromLatin1(QtFormat(kind)).toUpper(), reader.errorString())};
    // The decoded size is checked too, for pictures whose size neither the header nor the reader
    // could tell.
    if (!PictureSizeAllowed(picture.width(), picture.height()))
        return common::Failure{PictureTooLarge(picture.width(), picture.height())};
    QImage opaque = Opaque(picture);
    if (opaque.isNull())
        return common::Failure{QStringLiteral("does not fit in memory")};
    return opaque;
}

} // namespace

PictureKind PictureKindOf(QByteArrayView bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xD8\xFF", 3)))
        return PictureKind::Jpeg;
    if (bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        return PictureKind::Png;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return PictureKind::Gif;
    if (bytes.startsWith("BM"))
        return PictureKind::Bmp;
    return PictureKind::Unknown;
}

// Each side is bounded first, so the product of two sides of at most 100,000,000 each stays within
// int64; 20000 x 5000 is allowed, 20000 x 5001 is refused.
bool PictureSizeAllowed(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPicturePixels && height <= kMaxPicturePixels &&
           width * height <= kMaxPicturePixels;
}

QString PictureTooLarge(int64_t width, int64_t height)
{
    // Zero or negative sides get their own reason instead of being called too large.
    if (width <= 0 || height <= 0)
        return QStringLiteral("has no pixels (%1 x %2)").arg(width).arg(height);
    return QStringLiteral("is too large: %1 x %2 pixels, more than %3 megapixels")
        .arg(width)
        .arg(height)
        .arg(kMaxPicturePixels / 1'000'000);
}

common::Result<QImage> DecodePicture(QByteArrayView bytes)
{
    const PictureKind kind = PictureKindOf(bytes);
    switch (kind) {
    case PictureKind::Jpeg:
        return DecodeJpegPicture(bytes);
    case PictureKind::Bmp:
    case PictureKind::Gif:
    case PictureKind::Png:
        return DecodeWithQt(bytes, kind);
    case PictureKind::Unknown:
        break;
    }
    // Empty input gets its own reason; anything else unrecognised is told the kinds accepted.
    return common::Failure{bytes.isEmpty() ? QStringLiteral("is empty")
                                           : QStringLiteral("is no picture the editor reads (JPEG, BMP, GIF or PNG)")};
}

common::Result<QImage> ReadPicture(const QString &path)
{
    const common::Result<QByteArray> bytes = common::ReadUserFile(path, kMaxPictureFileBytes);
    if (!bytes)
        return common::Failure{bytes.Reason()};
    return DecodePicture(*bytes);
}

} // namespace deckwerk
