// JPEG streams through libjpeg. Each function that calls into the library keeps nothing in its
// frame that a long jump out of the library could skip the destructor of.
#include "PictureCodecs.h"

#include "JpegFailure.h"

#include <QPainter>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace cardsetfile {
namespace {

constexpr long kMaxDecoderMemory = 128l * 1024 * 1024;

using jpeg::Guard;

// Collects the compressed stream in a QByteArray that the caller owns.
struct Sink {
    jpeg_destination_mgr manager;
    QByteArray *out;
    JOCTET chunk[16384];
};

void sinkInit(j_compress_ptr info)
{
    Sink *sink = reinterpret_cast<Sink *>(info->dest);
    sink->manager.next_output_byte = sink->chunk;
    sink->manager.free_in_buffer = sizeof sink->chunk;
}

boolean sinkEmpty(j_compress_ptr info)
{
    Sink *sink = reinterpret_cast<Sink *>(info->dest);
    sink->out->append(reinterpret_cast<const char *>(sink->chunk), sizeof sink->chunk);
    sinkInit(info);
    return TRUE;
}

void sinkTerm(j_compress_ptr info)
{
    Sink *sink = reinterpret_cast<Sink *>(info->dest);
    sink->out->append(reinterpret_cast<const char *>(sink->chunk),
                      static_cast<qsizetype>(sizeof sink->chunk - sink->manager.free_in_buffer));
}

// Answers false when the library gave up. `pixels` are rows of `space` (JCS_RGB: 3 bytes a pixel;
// JCS_EXT_BGRX: 4, as Format_RGB32 lies in little-endian memory).
bool compressRows(const unsigned char *pixels, int width, int height, int stride, J_COLOR_SPACE space, int quality,
                  QByteArray *out)
{
    jpeg_compress_struct info;
    jpeg::Failure failure;
    Sink sink;
    sink.out = out;
    sink.manager.init_destination = sinkInit;
    sink.manager.empty_output_buffer = sinkEmpty;
    sink.manager.term_destination = sinkTerm;
    Guard(info, failure);
    if (setjmp(failure.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    info.dest = &sink.manager;
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = space == JCS_RGB ? 3 : 4;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1; // full colour resolution: crisp red edges
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + static_cast<size_t>(info.next_scanline) * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

enum class Decoded { Done, NotJpeg, OtherSize, Damaged };

// Decodes into `rows`, a picture of width x height 32-bit pixels `stride` bytes apart, only when
// the stream holds exactly that size; `found` receives the size it holds.
Decoded decompressRows(const uint8_t *data, size_t size, uchar *rows, qsizetype stride, int width, int height,
                       JDIMENSION found[2])
{
    jpeg_decompress_struct info;
    jpeg::Failure failure;
    jpeg_progress_mgr progress;
    // Read after a long jump, so kept in memory rather than a register.
    volatile bool headerRead = false;
    Guard(info, failure);
    progress.progress_monitor = jpeg::OnProgress;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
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
    found[0] = info.image_width;
    found[1] = info.image_height;
    if (info.image_width != static_cast<JDIMENSION>(width) || info.image_height != static_cast<JDIMENSION>(height)) {
        jpeg_destroy_decompress(&info);
        return Decoded::OtherSize;
    }
    info.out_color_space = JCS_EXT_BGRA; // 0xAARRGGBB words in little-endian memory, as Format_RGB32
    jpeg_start_decompress(&info);
    if (info.output_width != info.image_width || info.output_height != info.image_height ||
        info.output_components != 4) {
        jpeg_destroy_decompress(&info);
        return Decoded::Damaged;
    }
    while (info.output_scanline < info.output_height) {
        auto *pixels = reinterpret_cast<uint32_t *>(rows + static_cast<qsizetype>(info.output_scanline) * stride);
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels);
        if (jpeg_read_scanlines(&info, &row, 1) != 1) { // a memory source never suspends; be safe anyway
            jpeg_destroy_decompress(&info);
            return Decoded::Damaged;
        }
        for (int x = 0; x < width; ++x)
            pixels[x] |= 0xFF000000u; // opaque, whatever the library put in the fourth byte
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return Decoded::Done;
}

} // namespace

QImage rgbPicture(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

QByteArray encodeJpeg(const QImage &image, int quality)
{
    QByteArray stream;
    stream.reserve(static_cast<qsizetype>(image.width()) * image.height()); // seldom outgrown at card qualities
    encodeJpegInto(image, quality, stream);
    return stream;
}

bool encodeJpegInto(const QImage &image, int quality, QByteArray &stream)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are handed over as little-endian words");
    stream.resize(0); // keeps the memory
    if (image.isNull())
        return false;
    // Opaque 32-bit pixels go to the library as they are, without a converted copy: the strip's
    // cards are encoded straight from the strip.
    const bool direct = image.format() == QImage::Format_RGB32;
    const QImage rgb = direct ? image : rgbPicture(image);
    if (!compressRows(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                      direct ? JCS_EXT_BGRX : JCS_RGB, std::clamp(quality, 1, 100), &stream)) {
        stream.resize(0);
        return false;
    }
    return true;
}

common::Result<QImage> decodeJpeg(ByteSpan stream, QSize size)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "pixels are decoded as little-endian words");
    if (stream.empty())
        return common::Failure{QStringLiteral("is empty")};
    if (size.isEmpty())
        return common::Failure{QStringLiteral("has no size to be decoded to")};
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull())
        return common::Failure{QStringLiteral("does not fit in memory")};
    JDIMENSION found[2] = {0, 0};
    switch (decompressRows(stream.data(), stream.size(), picture.bits(), picture.bytesPerLine(), size.width(),
                           size.height(), found)) {
    case Decoded::Done:
        return picture;
    case Decoded::NotJpeg:
        return common::Failure{QStringLiteral("is not a JPEG stream")};
    case Decoded::OtherSize:
        return common::Failure{QStringLiteral("is %1 x %2, not %3 x %4")
                                   .arg(found[0]).arg(found[1]).arg(size.width()).arg(size.height())};
    case Decoded::Damaged:
        break;
    }
    return common::Failure{QStringLiteral("is a damaged JPEG stream")};
}

} // namespace cardsetfile
