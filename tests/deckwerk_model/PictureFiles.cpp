/*
 * Builds the byte streams the picture tests feed to the decoder. JPEG and 24-bit BMP come from the
 * cardset codecs, PNG from Qt's writer, the CMYK JPEG from libjpeg writing into memory, and the
 * GIF is built by hand. The size helpers patch the dimensions stored in a header in place, so a
 * small file claims a huge size. Near is the per-channel comparison behind the tests' tolerances.
 */
#include "PictureFiles.h"

#include "PictureCodecs.h"

#include <QBuffer>
#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace deckwerk::test {

QByteArray JpegBytes(const QImage &picture, int quality) { return cardsetfile::encodeJpeg(picture, quality); }

namespace {

// The callbacks cast info->dest back to a Sink, which relies on manager being the first member.
struct Sink {
    jpeg_destination_mgr manager;
    // libjpeg fills this 64 KiB chunk. It is copied to out each time it fills, and once more when
    // compression ends.
    std::vector<JOCTET> chunk = std::vector<JOCTET>(1 << 16);
    QByteArray *out;
};

// Called by jpeg_start_compress, and again by SinkEmpty after each flush, to hand the whole chunk
// back to libjpeg.
void SinkInit(j_compress_ptr info)
{
    auto *sink = reinterpret_cast<Sink *>(info->dest);
    sink->manager.next_output_byte = sink->chunk.data();
    sink->manager.free_in_buffer = sink->chunk.size();
}

// libjpeg calls this only when free_in_buffer has reached 0, so the whole chunk is appended.
// Returning TRUE tells libjpeg the space is ready, with no suspension.
boolean SinkEmpty(j_compress_ptr info)
{
    auto *sink = reinterpret_cast<Sink *>(info->dest);
    sink->out->append(reinterpret_cast<const char *>(sink->chunk.data()), qsizetype(sink->chunk.size()));
    SinkInit(info);
    return TRUE;
}

// Called from jpeg_finish_compress. Only the used part, size minus free_in_buffer, is appended.
void SinkTerm(j_compress_ptr info)
{
    auto *sink = reinterpret_cast<Sink *>(info->dest);
    sink->out->append(reinterpret_cast<const char *>(sink->chunk.data()),
                      qsizetype(sink->chunk.size() - sink->manager.free_in_buffer));
}

} // namespace

QByteArray CmykJpegBytes(int width, int height, uint32_t inks)
{
    QByteArray out;
    Sink sink;
    sink.out = &out;
    sink.manager.init_destination = SinkInit;
    sink.manager.empty_output_buffer = SinkEmpty;
    sink.manager.term_destination = SinkTerm;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors); // the test's own small stream: a failure ends the test program
    jpeg_create_compress(&info);
    info.dest = &sink.manager;
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // libjpeg requires in_color_space to be set before jpeg_set_defaults, which picks its defaults
    // from it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Every pixel has the same inks, so one row is built once and written for every scanline.
    std::vector<JSAMPLE> row(size_t(width) * 4);
    for (int x = 0; x < width; ++x) {
        // Samples go in C, M, Y, K order, as JCS_CMYK expects. For example, 0xFF00FFFF gives the
        // bytes 00, FF, FF, FF.
        row[size_t(x) * 4] = JSAMPLE(inks >> 16);
        row[size_t(x) * 4 + 1] = JSAMPLE(inks >> 8);
        row[size_t(x) * 4 + 2] = JSAMPLE(inks);
        row[size_t(x) * 4 + 3] = JSAMPLE(inks >> 24);
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop after height rows.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return out;
}

QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save is reported but not fatal, and it returns empty bytes.
    EXPECT_TRUE(picture.save(&buffer, "png"));
    return bytes;
}

QByteArray BmpBytes(const QImage &picture) { return cardsetfile::encodeBmp24(picture); }

QByteArray OnePixelGif(QRgb colour)
{
    QByteArray gif("GIF87a\x01\x00\x01\x00\x80\x00\x00", 13); // 1 x 1, a global table of 2 colours
    // Table entry 0 is the caller's colour, the one the image's single pixel uses. The next three
    // bytes are the unused second entry.
    gif.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
    gif.append("\x00\x00\x00", 3);
    gif.append(",\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // the image, 1 x 1 at (0, 0)
    gif.append("\x02\x02\x44\x01\x00;", 6);                  // codes: clear, colour 0, end
    return gif;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // As an assertion in a void helper, a failure returns only from here, and the caller continues
    // with whatever was written.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray WithJpegSize(QByteArray jpeg, int width, int height)
{
    // The baseline frame header: FF C0, length, precision, height, width (big-endian).
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    // Only the first baseline frame marker is looked for, so the JPEG being patched must be
    // baseline.
    EXPECT_GT(sof, 0);
    // The fields are 16 bits wide, so only sizes up to 65535 survive: 20000 and 10000 fit.
    jpeg[sof + 5] = char(height >> 8), jpeg[sof + 6] = char(height);
    jpeg[sof + 7] = char(width >> 8), jpeg[sof + 8] = char(width);
    return jpeg;
}

QByteArray WithBmpSize(QByteArray bmp, int width, int height)
{
    // BMP stores its width at bytes 18..21 and its height at 22..25 as little-endian 32-bit
    // values. A negative height, such as -10000, is written in two's complement.
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char(width >> (8 * i));
        bmp[22 + i] = char(height >> (8 * i));
    }
    return bmp;
}

QByteArray WithGifSize(QByteArray gif, int width, int height)
{
    // The logical screen (bytes 6..9) and the image (bytes 5..8 of its descriptor).
    const qsizetype image = gif.indexOf(',', 13);
    // Both the logical screen and the image descriptor are patched, so neither size contradicts
    // the other. Each value is 16-bit little-endian, so 65535 is the largest.
    for (const qsizetype at : {qsizetype(6), image + 5}) {
        gif[at] = char(width), gif[at + 1] = char(width >> 8);
        gif[at + 2] = char(height), gif[at + 3] = char(height >> 8);
    }
    return gif;
}

QByteArray WithPngSize(QByteArray png, int width, int height)
{
    // IHDR's width and height, big-endian, at bytes 16..23 (its check sum is not made to fit).
    for (int i = 0; i < 4; ++i) {
        // Width and height follow the 8-byte signature, the chunk length and the "IHDR" type,
        // which puts them at offset 16.
        png[16 + i] = char(width >> (24 - 8 * i));
        png[20 + i] = char(height >> (24 - 8 * i));
    }
    return png;
}

::testing::AssertionResult Near(const QImage &a, const QImage &b, int tolerance)
{
    // Sizes are compared first, because the pixel loop reads b at a's coordinates.
    if (a.size() != b.size())
        return ::testing::AssertionFailure()
               << "sizes " << a.width() << " x " << a.height() << " and " << b.width() << " x " << b.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Alpha is ignored. The first channel difference above the tolerance ends the scan and
            // is reported.
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << "): " << std::hex << p << " and " << q;
        }
    return ::testing::AssertionSuccess();
}

} // namespace deckwerk::test
