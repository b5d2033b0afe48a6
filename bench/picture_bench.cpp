// Cutting cards from pictures in the card editor: opening a 24-megapixel JPEG photo at 100 % (reading
// the file, decoding it and making the shown picture) beside a plain libjpeg decode of the same
// stream into a buffer of its own, written as simply as it can be; and fitting that photo into one
// Big card (LoadScaledCard: crop to the card's proportions, centred).
// Goal (medians): opening the photo takes at most 1.3 x the plain decode.
// The photo is made here: 6,000 x 4,000 pixels of smooth light with fine grain, stored as a camera
// would, YCbCr with its colour halved both ways, at quality 90.
#include "CardFitting.h"
#include "EditorModel.h"
#include "PictureCutter.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

using namespace deckwerk;

namespace {

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

QByteArray EncodePhoto()
{
    std::vector<uint8_t> row(size_t(kPhotoWidth) * 3);
    unsigned char *buffer = nullptr;
    unsigned long length = 0;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = kPhotoWidth;
    info.image_height = kPhotoHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info); // 2 x 2 chroma subsampling, as cameras store photos
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    uint32_t grain = 12345;
    for (int y = 0; y < kPhotoHeight; ++y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int noise = int(grain >> 28) - 8;
            const double light = 0.5 + 0.5 * std::sin(x * 0.0021) * std::cos(y * 0.0017);
            row[size_t(x) * 3] = uint8_t(std::clamp(int(40 + 180 * light) + noise, 0, 255));
            row[size_t(x) * 3 + 1] = uint8_t(std::clamp(int(90 + 120 * (1 - light) + (x * y % 31)) + noise, 0, 255));
            row[size_t(x) * 3 + 2] = uint8_t(std::clamp(int(60 + 100 * std::sin((x + y) * 0.004)) + noise, 0, 255));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray stream(reinterpret_cast<const char *>(buffer), qsizetype(length));
    std::free(buffer);
    return stream;
}

struct Photo {
    QTemporaryDir dir;
    QString path;
    QByteArray stream;
};

const Photo &ThePhoto()
{
    static const Photo photo = [] {
        Photo made;
        made.path = QDir(made.dir.path()).filePath(QStringLiteral("photo.jpg"));
        made.stream = EncodePhoto();
        QFile file(made.path);
        if (!file.open(QIODevice::WriteOnly) || file.write(made.stream) != made.stream.size())
            std::abort();
        std::printf("The photo: %d x %d, %.1f MB\n", kPhotoWidth, kPhotoHeight, made.stream.size() / 1e6);
        return made;
    }();
    return photo;
}

// The plain decode: the stream from memory, RGB rows into a buffer made for it.
void PlainDecode(const QByteArray &stream)
{
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(stream.constData()), (unsigned long)stream.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * info.output_components;
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {pixels.get() + stride * info.output_scanline};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(pixels.get());
}

void BM_PlainLibjpegDecode(benchmark::State &state)
{
    const QByteArray &stream = ThePhoto().stream;
    for (auto _ : state)
        PlainDecode(stream);
}

void BM_OpenPhotoAt100Percent(benchmark::State &state)
{
    QTemporaryDir program;
    EditorModel model(program.path(), CardSize::Big);
    PictureCutter &cutter = model.Cutter();
    for (auto _ : state) {
        if (cutter.LoadImage(ThePhoto().path, std::nullopt))
            std::abort();
        benchmark::DoNotOptimize(cutter.Shown().constBits());
    }
    if (cutter.Shown().size() != QSize(kPhotoWidth, kPhotoHeight) || cutter.Percent() != 100)
        std::abort();
}

void BM_LoadScaledCardPhotoIntoOneBigCard(benchmark::State &state)
{
    QTemporaryDir program;
    EditorModel model(program.path(), CardSize::Big);
    if (model.Cutter().LoadImage(ThePhoto().path, std::nullopt))
        std::abort();
    const QImage photo = model.Cutter().LoadedPicture();
    for (auto _ : state) {
        LoadScaledCard(model, photo, 1, FitOptions{}, ThePhoto().path);
        benchmark::DoNotOptimize(model.Slot(1).Image.constBits());
    }
}

BENCHMARK(BM_PlainLibjpegDecode)->Unit(benchmark::kMillisecond)->Repetitions(7)->Iterations(3);
BENCHMARK(BM_OpenPhotoAt100Percent)->Unit(benchmark::kMillisecond)->Repetitions(7)->Iterations(3);
BENCHMARK(BM_LoadScaledCardPhotoIntoOneBigCard)->Unit(benchmark::kMillisecond)->Repetitions(7);

// The goal, from the medians of this run's repetitions; 1 when it is missed.
int CheckGoals(MedianReporter &reporter)
{
    const double open = reporter.Median("BM_OpenPhotoAt100Percent");
    const double plain = reporter.Median("BM_PlainLibjpegDecode");
    std::printf("\n");
    if (open <= 0 || plain <= 0)
        return 0;
    const bool met = open <= 1.3 * plain;
    std::printf(
        "Goal: opening the photo at 100 %% / plain libjpeg decode = %.3f (%.1f ms / %.1f ms, at most 1.3): %s\n",
        open / plain, open * 1e3, plain * 1e3, met ? "met" : "MISSED");
    const double fit = reporter.Median("BM_LoadScaledCardPhotoIntoOneBigCard");
    if (fit > 0)
        std::printf("LoadScaledCard of the photo into one Big card: %.2f ms\n", fit * 1e3);
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ThePhoto(); // made before any timing
    return RunBenchmarksAndCheck(&argc, argv, CheckGoals);
}
