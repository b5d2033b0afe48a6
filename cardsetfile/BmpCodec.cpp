// Whole BMP file images: written by hand, read by Qt after the header has been checked here, so
// that Qt only ever sees pixel rows that lie wholly inside the bytes.
#include "PictureCodecs.h"

#include "LittleEndian.h"

#include <QBuffer>
#include <QImageReader>

namespace cardsetfile {
namespace {

constexpr uint32_t kFileHeaderBytes = 14;
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

// Information header sizes: the plain one and its longer successors.
bool knownInfoSize(uint32_t size)
{
    // Any other size makes decodeBmp refuse the picture before it reads a field past the file
    // header.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

} // namespace

QByteArray encodeBmp24(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage rgb = rgbPicture(image);
    const int width = rgb.width(), height = rgb.height();
    // Each BMP row is padded to a multiple of 4 bytes. For example, a width of 5 gives 15 bytes of
    // pixels, which (15 + 3) / 4 * 4 pads to 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int pixelBytes = rowBytes * height;
    const int pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;
    // The buffer starts zero-filled, so row padding, compression (0, plain RGB) and the colour
    // counts need no writes of their own.
    QByteArray bmp(pixelOffset + pixelBytes, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putU32le(bmp, 2, static_cast<uint32_t>(bmp.size()));
    putU32le(bmp, 10, pixelOffset);      // pixels follow the two headers
    putU32le(bmp, 14, kInfoHeaderBytes); // BITMAPINFOHEADER
    putU32le(bmp, 18, static_cast<uint32_t>(width));
    putU32le(bmp, 22, static_cast<uint32_t>(height)); // positive: bottom row first
    putU16le(bmp, 26, 1);                             // planes
    putU16le(bmp, 28, 24);                            // bits per pixel
    putU32le(bmp, 34, static_cast<uint32_t>(pixelBytes));
    putU32le(bmp, 38, 2835); // 72 dots per inch
    putU32le(bmp, 42, 2835);
    for (int y = 0; y < height; ++y) {
        const uchar *from = rgb.constScanLine(y);
        // Source row y lands in row height - 1 - y, because a positive height stores the bottom
        // row first. With a height of 260, row 0 goes to the last slot, 259.
        char *to = bmp.data() + pixelOffset + static_cast<size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            // The three bytes of each pixel are written in reverse order, since BMP stores blue
            // first.
            to[3 * x] = static_cast<char>(from[3 * x + 2]);
            to[3 * x + 1] = static_cast<char>(from[3 * x + 1]);
            to[3 * x + 2] = static_cast<char>(from[3 * x]);
        }
    }
    return bmp;
}

common::Result<QImage> decodeBmp(ByteSpan bmp, QSize size)
{
    const ByteCursor bytes(bmp);
    const auto magic = bytes.bytesAt(0, 2);
    const auto infoSize = bytes.u32leAt(14);
    if (!magic || (*magic)[0] != 'B' || (*magic)[1] != 'M' || !infoSize)
        return common::Failure{QStringLiteral("is not a BMP picture")};
    // The length check runs in 64 bits, so a huge infoSize cannot wrap. Once it passes, at least
    // 54 bytes are present, so every field read below from offsets 10 to 46 holds a value.
    if (!knownInfoSize(*infoSize) || !bytes.bytesAt(0, uint64_t{kFileHeaderBytes} + *infoSize))
        return common::Failure{QStringLiteral("has a BMP header of %1 bytes in %2").arg(*infoSize).arg(bmp.size())};

    const uint32_t pixelOffset = *bytes.u32leAt(10);
    const auto width = static_cast<int32_t>(*bytes.u32leAt(18));
    const auto rawHeight = static_cast<int32_t>(*bytes.u32leAt(22));
    const uint16_t planes = *bytes.u16leAt(26);
    const uint16_t bitCount = *bytes.u16leAt(28);
    const uint32_t compression = *bytes.u32leAt(30);
    const uint32_t colorsUsed = *bytes.u32leAt(46);
    // Height is widened to 64 bits before negation, so that -INT32_MIN does not overflow.
    const int64_t height = rawHeight < 0 ? -int64_t{rawHeight} : rawHeight; // negative: top row first
    // A width stored above INT32_MAX reads as negative and cannot match, because the expected
    // width comes from the caller's size.
    if (width != size.width() || height != size.height())
        return common::Failure{QStringLiteral("is %1 x %2, not %3 x %4")
                                   .arg(width).arg(height).arg(size.width()).arg(size.height())};
    // Only 8-, 24- and 32-bit single-plane pictures pass, either plain or with channel masks when
    // they are 32 bits.
    const bool supported = planes == 1 && (bitCount == 8 || bitCount == 24 || bitCount == 32) &&
                           (compression == kBiRgb || (compression == kBiBitfields && bitCount == 32));
    if (!supported)
        return common::Failure{QStringLiteral("is a BMP picture of %1 bits in %2 planes, compression %3, which "
                                              "cardsets do not hold")
                                   .arg(bitCount).arg(planes).arg(compression)};
    // The palette of an 8-bit picture and the masks of a 40-byte header with channel masks follow
    // the information header.
    const uint64_t tableBytes = bitCount == 8 ? 4ull * (colorsUsed == 0 ? 256 : colorsUsed)
                              : (compression == kBiBitfields && *infoSize == kInfoHeaderBytes) ? 12 : 0;
    if ((bitCount == 8 && colorsUsed > 256) || !bytes.bytesAt(kFileHeaderBytes + uint64_t{*infoSize}, tableBytes))
        return common::Failure{QStringLiteral("has a colour table that does not fit its %1 bytes").arg(bmp.size())};
    // Rows are rounded up to whole 32-bit words. For example, 176 pixels at 24 bits gives (4224 +
    // 31) / 32 * 4 = 528 bytes.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    // This check, made before Qt reads the picture, keeps every pixel row it reads inside `bmp`.
    // The multiplication is in 64 bits, and bytesAt refuses offsets past the end.
    if (!bytes.bytesAt(pixelOffset, rowBytes * static_cast<uint64_t>(height)))
        return common::Failure{QStringLiteral("has pixel rows beyond its %1 bytes").arg(bmp.size())};

    // fromRawData does not copy, so `bmp` must stay alive until reader.read() returns, which it
    // does within this call.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bmp.data()),
                                              static_cast<qsizetype>(bmp.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false); // the BMP reader or none: bytes after "BM" are no other format
    const QImage picture = reader.read();
    if (picture.isNull())
        return common::Failure{QStringLiteral("cannot be read as a BMP picture: %1").arg(reader.errorString())};
    // Qt's result is checked again, because the size it reads need not be the header's.
    if (picture.size() != size)
        return common::Failure{QStringLiteral("reads as %1 x %2, not %3 x %4")
                                   .arg(picture.width()).arg(picture.height()).arg(size.width()).arg(size.height())};
    // Every picture is converted to RGB32, so decoded cards share one format whatever bit depth
    // was stored.
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace cardsetfile
