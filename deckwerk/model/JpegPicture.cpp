// libjpeg calls. The function that calls into the library keeps nothing in its frame that a long jump
// out of the library could skip the destructor of: the picture lives in the caller's frame.
#include "JpegPicture.h"

#include "JpegFailure.h"
#include "PictureDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace deckwerk {
namespace {

// A progressive stream of the largest picture keeps its coefficients whole: 6 bytes a pixel at most.
constexpr long kMaxDecoderMemory = 1024l * 1024 * 1024;

// What the decoding fills in, kept in the caller's frame.
struct Target {
    QImage picture;
    QString refusal;
};

// The picture of the size the header names, when that size may be decoded.
uchar *Allocate(Target *target, JDIMENSION width, JDIMENSION height)
{
    if (!PictureSizeAllowed(width, height)) {
        target->refusal = PictureTooLarge(width, height);
        return nullptr;
    }
    target->picture = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (target->picture.isNull()) {
        target->refusal = QStringLiteral("does not fit in memory (%1 x %2 pixels)").arg(width).arg(height);
        return nullptr;
    }
    return target->picture.bits();
}

// CMYK pixels, 4 bytes each, into 0xFFRRGGBB words in place. Adobe's streams keep the inks inverted.
void CmykToRgb(uchar *row, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        uint32_t c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted) {
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        }
        // Little-endian words: blue, green, red, alpha in memory.
        row[0] = static_cast<uchar>(y * k / 255);
        row[1] = static_cast<uchar>(m * k / 255);
        row[2] = static_cast<uchar>(c * k / 255);
        row[3] = 0xFF;
    }
}

enum class Decoded { Done, NotJpeg, Refused, Damaged };

Decoded Decompress(const uint8_t *data, size_t size, Target *target, char *message)
{
    jpeg_decompress_struct info;
    cardsetfile::jpeg::Failure failure;
    jpeg_progress_mgr progress;
    // Read after a long jump, so kept in memory rather than a register.
    volatile bool headerRead = false;
    cardsetfile::jpeg::Guard(info, failure);
    progress.progress_monitor = cardsetfile::jpeg::OnProgress;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", failure.message);
        return headerRead ? Decoded::Damaged : Decoded::NotJpeg;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return Decoded::NotJpeg;
    }
    headerRead = true;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // Alpha (not X) bytes, which the library sets to 0xFF: the words are Format_RGB32 as they come.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    uchar *const bits = Allocate(target, info.image_width, info.image_height);
    if (bits == nullptr) {
        jpeg_destroy_decompress(&info);
        return Decoded::Refused;
    }
    const qsizetype stride = target->picture.bytesPerLine();
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height ||
        info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return Decoded::Damaged;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + static_cast<qsizetype>(first + i) * stride;
        const JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
        if (read == 0) { // a memory source never suspends; be safe anyway
            jpeg_destroy_decompress(&info);
            return Decoded::Damaged;
        }
        if (cmyk)
            for (JDIMENSION i = 0; i < read; ++i)
                CmykToRgb(rows[i], info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Decoded::Done;
}

} // namespace

common::Result<QImage> DecodeJpegPicture(QByteArrayView stream)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixels are decoded as little-endian words");
    if (stream.isEmpty())
        return common::Failure{QStringLiteral("is empty")};
    Target target;
    char message[JMSG_LENGTH_MAX] = {};
    switch (Decompress(reinterpret_cast<const uint8_t *>(stream.data()), static_cast<size_t>(stream.size()), &target,
                       message)) {
    case Decoded::Done:
        return target.picture;
    case Decoded::NotJpeg:
        return common::Failure{QStringLiteral("is not a JPEG picture")};
    case Decoded::Refused:
        return common::Failure{target.refusal};
    case Decoded::Damaged:
        break;
    }
    const QString detail = QString::fromLocal8Bit(message);
    return common::Failure{detail.isEmpty() ? QStringLiteral("is a damaged JPEG picture")
                                            : QStringLiteral("is a damaged JPEG picture (%1)").arg(detail)};
}

} // namespace deckwerk
