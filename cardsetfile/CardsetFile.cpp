#include "CardsetFile.h"

#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace cardsetfile {
namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

void putU16(QByteArray &bytes, int offset, uint16_t value)
{
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

void putU32(QByteArray &bytes, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void appendU32(QByteArray &bytes, uint32_t value)
{
    const int at = static_cast<int>(bytes.size());
    bytes.resize(at + 4);
    putU32(bytes, at, value);
}

// A text in a field of `fieldSize` bytes that are zero already: at most fieldSize - 1 characters.
void putText(QByteArray &bytes, int offset, int fieldSize, const QString &text)
{
    const QByteArray latin = text.toLatin1();
    const int length = std::min<int>(static_cast<int>(latin.size()), fieldSize - 1);
    std::memcpy(bytes.data() + offset, latin.constData(), static_cast<size_t>(length));
}

// The picture as 8-bit RGB rows; transparent parts on white.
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

struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegFailure *>(info->err)->jump, 1);
}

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

// Runs libjpeg with nothing in this frame that a long jump out of the library could skip the
// destructor of. Answers false when the library gave up.
bool compressRows(const unsigned char *pixels, int width, int height, int stride, int quality, QByteArray *out)
{
    jpeg_compress_struct info;
    JpegFailure failure;
    Sink sink;
    sink.out = out;
    sink.manager.init_destination = sinkInit;
    sink.manager.empty_output_buffer = sinkEmpty;
    sink.manager.term_destination = sinkTerm;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onJpegError;
    if (setjmp(failure.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    info.dest = &sink.manager;
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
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

constexpr int kCreatorAt = 36, kMailAt = 292, kWebsiteAt = 548, kCommentAt = 804, kCategoryAt = 1060,
              kDateAt = 1080;

} // namespace

QByteArray encodeJpeg(const QImage &image, int quality)
{
    if (image.isNull())
        return {};
    const QImage rgb = rgbPicture(image);
    QByteArray stream;
    if (!compressRows(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                      std::clamp(quality, 1, 100), &stream))
        return {};
    return stream;
}

QByteArray encodeBmp24(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage rgb = rgbPicture(image);
    const int width = rgb.width(), height = rgb.height();
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int pixelBytes = rowBytes * height;
    QByteArray bmp(14 + 40 + pixelBytes, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putU32(bmp, 2, static_cast<uint32_t>(bmp.size()));
    putU32(bmp, 10, 54);         // pixels follow the two headers
    putU32(bmp, 14, 40);         // BITMAPINFOHEADER
    putU32(bmp, 18, static_cast<uint32_t>(width));
    putU32(bmp, 22, static_cast<uint32_t>(height)); // positive: bottom row first
    putU16(bmp, 26, 1);          // planes
    putU16(bmp, 28, 24);         // bits per pixel
    putU32(bmp, 34, static_cast<uint32_t>(pixelBytes));
    putU32(bmp, 38, 2835);       // 72 dots per inch
    putU32(bmp, 42, 2835);
    for (int y = 0; y < height; ++y) {
        const uchar *from = rgb.constScanLine(y);
        char *to = bmp.data() + 54 + static_cast<size_t>(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            to[3 * x] = static_cast<char>(from[3 * x + 2]);
            to[3 * x + 1] = static_cast<char>(from[3 * x + 1]);
            to[3 * x + 2] = static_cast<char>(from[3 * x]);
        }
    }
    return bmp;
}

QByteArray pcDvpBytes(const std::vector<QImage> &cards, const CardsetTexts &texts, int jpegQuality,
                      QString *error)
{
    if (cards.size() != static_cast<size_t>(kEntryCount)) {
        setError(error, QStringLiteral("A cardset needs %1 pictures, not %2").arg(kEntryCount).arg(cards.size()));
        return {};
    }
    const QSize size = cards.front().size();
    if (size.isEmpty()) {
        setError(error, QStringLiteral("Picture 0 is empty"));
        return {};
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].size() != size) {
            setError(error, QStringLiteral("Picture %1 is %2 x %3, not %4 x %5")
                                .arg(i).arg(cards[i].width()).arg(cards[i].height())
                                .arg(size.width()).arg(size.height()));
            return {};
        }
    }

    const bool jpeg = size.width() == kJpegCardWidth;
    QByteArray entries;
    int fixedCardBytes = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const QByteArray entry = jpeg ? encodeJpeg(cards[i], jpegQuality) : encodeBmp24(cards[i]);
        if (entry.isEmpty()) {
            setError(error, QStringLiteral("Picture %1 cannot be encoded").arg(i));
            return {};
        }
        if (jpeg)
            appendU32(entries, static_cast<uint32_t>(entry.size()));
        else
            fixedCardBytes = static_cast<int>(entry.size()); // the same for every picture of one size
        entries += entry;
    }

    QByteArray file(kHeaderBytes, '\0');
    std::memcpy(file.data(), "PCDVP", 5);
    putU32(file, 8, static_cast<uint32_t>(fixedCardBytes));
    putU32(file, 12, static_cast<uint32_t>(entries.size()));
    putU32(file, 16, static_cast<uint32_t>(size.width()));
    putU32(file, 20, static_cast<uint32_t>(size.height()));
    putU32(file, 24, 24);
    putU32(file, 28, kEntryCount);
    putU32(file, 32, 0);
    putText(file, kCreatorAt, 256, texts.creator);
    putText(file, kMailAt, 256, texts.mail);
    putText(file, kWebsiteAt, 256, texts.website);
    putText(file, kCommentAt, 256, texts.comment);
    putText(file, kCategoryAt, 20, texts.category);
    putText(file, kDateAt, 24, texts.date);
    return file + entries;
}

bool writePcDvp(const QString &path, const std::vector<QImage> &cards, const CardsetTexts &texts, int jpegQuality,
                QString *error)
{
    const QByteArray bytes = pcDvpBytes(cards, texts, jpegQuality, error);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace cardsetfile
