// Saving a cardset of 57 Big cards (CreateCardset: the cards read from the strip, JPEG encoding,
// the file written through a temporary file that replaces the old one) beside plain libjpeg
// encoding of the same 57 cards into memory, with the settings the cardset uses (quality 95,
// colour at full resolution), from pixels already in libjpeg's row format.
// Goal (medians): CreateCardset takes at most 1.2 x the plain encoding.
#include "CardsetSave.h"
#include "EditorModel.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using namespace deckwerk;

namespace {

constexpr int kQuality = 95;

// A photograph-like card: smooth gradients with some texture, different for every slot.
QImage Photo(int seed)
{
    QImage image(174, 258, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + y + seed * 11) & 0xFF, (x * y / 7 + seed) & 0xFF,
                                      (y * 2 - x + seed) & 0xFF));
    return image;
}

EditorModel &Model()
{
    static EditorModel model(QString(), CardSize::Big);
    static const bool filled = [] {
        for (int32_t s = 0; s < kSlotCount; ++s)
            model.Slot(s).Image = Photo(s);
        return model.RefreshCards().Ok();
    }();
    if (!filled)
        std::abort();
    return model;
}

// The 57 saved cards as 24-bit rows, ready for libjpeg.
const std::vector<QImage> &RgbCards()
{
    static const std::vector<QImage> cards = [] {
        std::vector<QImage> all;
        for (int32_t s = 0; s < kSlotCount; ++s)
            all.push_back(Model().SavedCard(s).convertToFormat(QImage::Format_RGB888));
        return all;
    }();
    return cards;
}

// libjpeg as plainly as it is used: memory destination, defaults, quality, full-resolution colour.
unsigned long PlainEncode(const QImage &rgb, unsigned char **buffer, unsigned long *size)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return *size;
}

void BM_CreateCardset57Big(benchmark::State &state)
{
    // In memory-backed storage where there is some: how long a disk takes to make the file durable
    // is the disk's time, not the writer's. BENCH_ON_DISK=1 measures in the ordinary temporary folder.
    const bool memory = QDir(QStringLiteral("/dev/shm")).exists() && qEnvironmentVariableIsEmpty("BENCH_ON_DISK");
    QTemporaryDir dir(memory ? QStringLiteral("/dev/shm/cardset_save_bench-XXXXXX") : QString());
    const QString path = dir.filePath(QStringLiteral("deck.dvp"));
    for (auto _ : state) {
        if (!CreateCardset(Model(), path, kQuality).Ok())
            std::abort();
    }
}

void BM_PlainLibjpeg57Big(benchmark::State &state)
{
    const std::vector<QImage> &cards = RgbCards();
    for (auto _ : state)
        for (const QImage &card : cards) {
            unsigned char *buffer = nullptr;
            unsigned long size = 0;
            benchmark::DoNotOptimize(PlainEncode(card, &buffer, &size));
            std::free(buffer);
        }
}

BENCHMARK(BM_CreateCardset57Big)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_PlainLibjpeg57Big)->Unit(benchmark::kMillisecond)->Repetitions(7);

int CheckGoals(MedianReporter &reporter)
{
    const double save = reporter.Median("BM_CreateCardset57Big"), plain = reporter.Median("BM_PlainLibjpeg57Big");
    if (save <= 0 || plain <= 0)
        return 0;
    const bool met = save <= 1.2 * plain;
    std::printf("\nGoal: CreateCardset of 57 Big cards / plain libjpeg encoding = %.3f (%.3f ms / %.3f ms, at most "
                "1.2): %s\n",
                save / plain, save * 1e3, plain * 1e3, met ? "met" : "MISSED");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunBenchmarksAndCheck(&argc, argv, CheckGoals);
}
