// The card editor's model: the sharpen (preset 4) of one Big card and of all 57, each beside a plain
// 3 x 3 convolution of the same pixels written as simply as it can be (same kernel, same edge rule,
// same truncation and limits); stamping the symbols of all 52 faces onto the strip with the build's
// "All four corners" set (reading the set file and the sheet included); and a whole RefreshCards.
// Goals (medians): the sharpen takes at most 1.0 x the plain convolution, for one card and for 57;
// the stamping under 20 ms.
#include "EditorModel.h"
#include "GraphicEffects.h"

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace deckwerk;

namespace {

QImage Photo(int seed)
{
    QImage image(174, 258, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x * 3 + y + seed * 11) & 0xFF, (x * y / 7 + seed) & 0xFF, (y * 2 - x + seed) & 0xFF));
    return image;
}

const std::vector<QImage> &Cards()
{
    static const std::vector<QImage> cards = [] {
        std::vector<QImage> all;
        for (int i = 0; i < kSlotCount; ++i)
            all.push_back(Photo(i));
        return all;
    }();
    return cards;
}

// The sharpen as the editor does it: effects made from the card, preset 4, Apply, result back.
void Sharpen(const QImage &card, QImage &target)
{
    TGraphicEffects effects(card);
    effects.SetPreset(kSharpenPreset);
    effects.Apply();
    effects.CopyResultTo(target);
}

// The plain convolution: every pixel, every tap, every channel, in the most direct words.
inline void PlainConvolution(const QImage &source, QImage &target, const int (&kernel)[3][3], int divisor)
{
    const int width = source.width(), height = source.height();
    for (int y = 0; y < height; ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int red = 0, green = 0, blue = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int u = x + dx, v = y + dy;
                    if (u < 0 || u >= width || v < 0 || v >= height)
                        u = x, v = y;
                    const QRgb p = reinterpret_cast<const QRgb *>(source.constScanLine(v))[u];
                    const int w = kernel[dy + 1][dx + 1];
                    red += w * qRed(p);
                    green += w * qGreen(p);
                    blue += w * qBlue(p);
                }
            out[x] = qRgb(std::clamp(red / divisor, 0, 255), std::clamp(green / divisor, 0, 255),
                          std::clamp(blue / divisor, 0, 255));
        }
    }
}

// Preset 4 as constants the compiler sees.
constexpr int kSharpenKernel[3][3] = {{-1, -2, -1}, {-2, 28, -2}, {-1, -2, -1}};
constexpr int kSharpenDivisor = 16;

void BM_SharpenOneBigCard(benchmark::State &state)
{
    QImage target;
    for (auto _ : state) {
        Sharpen(Cards()[1], target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_PlainConvolutionOneBigCard(benchmark::State &state)
{
    QImage target(Cards()[1].size(), QImage::Format_RGB32);
    for (auto _ : state) {
        PlainConvolution(Cards()[1], target, kSharpenKernel, kSharpenDivisor);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_SharpenAll57(benchmark::State &state)
{
    std::vector<QImage> targets(Cards().size());
    for (auto _ : state)
        for (size_t i = 0; i < Cards().size(); ++i) {
            Sharpen(Cards()[i], targets[i]);
            benchmark::DoNotOptimize(targets[i].constBits());
        }
}

void BM_PlainConvolutionAll57(benchmark::State &state)
{
    std::vector<QImage> targets;
    for (const QImage &card : Cards())
        targets.emplace_back(card.size(), QImage::Format_RGB32);
    for (auto _ : state)
        for (size_t i = 0; i < Cards().size(); ++i) {
            PlainConvolution(Cards()[i], targets[i], kSharpenKernel, kSharpenDivisor);
            benchmark::DoNotOptimize(targets[i].constBits());
        }
}

void BM_StampSymbols52Faces(benchmark::State &state)
{
    EditorModel model(QStringLiteral(DECKWERK_ASSET_DIR), CardSize::Big);
    for (int32_t s = 0; s < kSlotCount; ++s)
        model.Slot(s).Image = Cards()[static_cast<size_t>(s)];
    const int32_t item = static_cast<int32_t>(model.SymbolSetNames().indexOf(QStringLiteral("All four corners")));
    if (item < 1 || !model.ChooseSymbolSet(item).Ok())
        std::abort();
    const QString section = model.SymbolSection();
    for (auto _ : state) {
        if (!model.AddCardSymbols(section).Ok())
            std::abort();
        benchmark::DoNotOptimize(model.Strip().constBits());
    }
}

void BM_RefreshCards(benchmark::State &state)
{
    EditorModel model(QStringLiteral(DECKWERK_ASSET_DIR), CardSize::Big);
    for (int32_t s = 0; s < kSlotCount; ++s)
        model.Slot(s).Image = Cards()[static_cast<size_t>(s)];
    const int32_t item = static_cast<int32_t>(model.SymbolSetNames().indexOf(QStringLiteral("All four corners")));
    if (item < 1 || !model.ChooseSymbolSet(item).Ok())
        std::abort();
    for (auto _ : state) {
        if (!model.RefreshCards().Ok())
            std::abort();
        benchmark::DoNotOptimize(model.Strip().constBits());
    }
}

BENCHMARK(BM_SharpenOneBigCard)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_PlainConvolutionOneBigCard)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_SharpenAll57)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_PlainConvolutionAll57)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_StampSymbols52Faces)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_RefreshCards)->Unit(benchmark::kMillisecond)->Repetitions(7);

// The goals, from the medians of this run's repetitions; 1 when one is missed.
int CheckGoals(MedianReporter &reporter)
{
    int missed = 0;
    const std::pair<const char *, const char *> pairs[] = {
        {"BM_SharpenOneBigCard", "BM_PlainConvolutionOneBigCard"},
        {"BM_SharpenAll57", "BM_PlainConvolutionAll57"},
    };
    std::printf("\n");
    for (const auto &[sharpen, plain] : pairs) {
        const double s = reporter.Median(sharpen), p = reporter.Median(plain);
        if (s <= 0 || p <= 0)
            continue;
        std::printf("Goal: %s / plain 3 x 3 convolution = %.3f (%.3f ms / %.3f ms, at most 1.0): %s\n", sharpen,
                    s / p, s * 1e3, p * 1e3, s <= p ? "met" : "MISSED");
        missed += s > p;
    }
    const double stamp = reporter.Median("BM_StampSymbols52Faces");
    if (stamp > 0) {
        std::printf("Goal: stamping the symbols of 52 faces %.3f ms (under 20 ms): %s\n", stamp * 1e3,
                    stamp < 20e-3 ? "met" : "MISSED");
        missed += stamp >= 20e-3;
    }
    return missed > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunBenchmarksAndCheck(&argc, argv, CheckGoals);
}
