// Fitting a dealt Klondike of big cards to a 1280 x 720 window (re-cut, rescale of all 58 images, as
// drawing them would, and the markers), beside Qt's smooth scaling of the same 58 images; and one step of a drag of ten cards at
// 1920 x 1080 (the picture drawn, the strips invalidated, the clipped repaint).
// And each written game dealt and fitted to a 1920 x 1080 window from the game's own big deck.
// Goals (medians): the re-layout takes at most 1.0 x Qt's smooth scaling; a drag step under 1 ms; no
// game's deal and layout slower than 1.2 x Klondike's.
#include "CardPictures.h"
#include "Cardset.h"
#include "CardsetWriters.h"
#include "GameStart.h"
#include "GameTable.h"
#include "Layout.h"
#include "PointerInput.h"
#include "Rendering.h"
#include "TableWindow.h"

#include "BigCardset.h"
#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <vector>

using namespace tablino;

namespace {

using bench::Cards;

// The game's own deck of big cards as the build made it, else the sample of the same size.
QString DefaultDeck()
{
    const QString built = QStringLiteral(TABLINO_DEFAULT_DECK);
    return QFileInfo::exists(built) ? built : Cards().path;
}

void BM_DealAndLayout(benchmark::State &state, const QString &key)
{
    TCardtable table;
    HeadlessWindow window(QSize(1920, 1080));
    if (!LoadCardset(table, nullptr, DefaultDeck()))
        std::abort();
    for (auto _ : state) {
        DealGame(table, key, 0, window);
        LayoutTable(table, 20, window);
        benchmark::DoNotOptimize(table.Rows[1].X);
    }
    state.counters["card_width"] = table.CardWidth;
}

void BM_LayoutKlondike1280x720(benchmark::State &state)
{
    TCardtable table;
    HeadlessWindow window(QSize(1280, 720));
    if (!LoadCardset(table, nullptr, Cards().path))
        std::abort();
    DealGame(table, QStringLiteral("KLONDIKE"), 0, window);
    for (auto _ : state) {
        LayoutTable(table, 20, window);
        window.Pictures().ScaleAll(table);
        benchmark::DoNotOptimize(window.Pictures().Ready(table, table.DeckImages[1]).constBits());
    }
    state.counters["card_width"] = table.CardWidth;
}

void BM_QtSmoothScale58Images(benchmark::State &state)
{
    TCardtable table;
    HeadlessWindow window(QSize(1280, 720));
    if (!LoadCardset(table, nullptr, Cards().path))
        std::abort();
    DealGame(table, QStringLiteral("KLONDIKE"), 0, window);
    LayoutTable(table, 20, window); // the card size only: the pictures keep their natural size
    const QSize size(table.CardWidth, table.CardHeight);
    std::vector<QImage> images;
    for (int32_t n = 1; n <= 52; ++n)
        images.push_back(table.DeckImages[n]);
    for (int32_t k = 4; k <= 7; ++k)
        images.push_back(table.FoundationImages[k]);
    images.push_back(table.BackImage);
    images.push_back(table.EmptyImageAmiga);
    for (auto _ : state)
        for (const QImage &image : images)
            benchmark::DoNotOptimize(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).constBits());
}

void BM_DragStep10Cards(benchmark::State &state)
{
    TCardtable table;
    HeadlessWindow window(QSize(1920, 1080));
    window.SetTable(&table);
    if (!LoadCardset(table, nullptr, Cards().path))
        std::abort();
    table.GamePlayed = QStringLiteral("BENCH"); // no rules: the drag is what is measured
    table.DragDrop = true;
    const int32_t r = table.NewRow();
    TRow &row = table.Row(r);
    row.X = 100, row.Y = 50, row.DY = 28;
    for (int32_t n = 1; n <= 14; ++n)
        table.AddCard(row, table.Deck[n], false);
    struct AlwaysLift : TableRules {
        SelectResult SelectRule(TCardtable &, int32_t, TableWindow &) override { return kPicked; }
        bool DropRule(TCardtable &, int32_t, TableWindow &) override { return false; }
    } rules;
    DragState drag;
    window.InvalidateAll();
    window.Paint();
    const int32_t grabY = row.Y + 4 * row.DY + 5; // card 5: ten cards lifted
    FormMouseDown(table, drag, MouseButton::Left, 150, grabY, rules, window);
    int32_t x = 150, y = grabY, step = 0;
    for (auto _ : state) {
        // Round and round a square, 12 pixels a step, as a hand moves the pointer.
        const int32_t phase = (step++ / 40) % 4;
        x += phase == 0 ? 12 : phase == 2 ? -12 : 0;
        y += phase == 1 ? 12 : phase == 3 ? -12 : 0;
        FormMouseMove(table, drag, x, y, window);
        window.Paint();
        benchmark::DoNotOptimize(window.BackBuffer().constBits());
    }
}

BENCHMARK(BM_LayoutKlondike1280x720)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_QtSmoothScale58Images)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_DragStep10Cards)->Unit(benchmark::kMicrosecond)->Repetitions(7);

// The goals, from the medians of this run's repetitions; 1 when one is missed.
int CheckGoals(MedianReporter &reporter)
{
    int missed = 0;
    const double layout = reporter.Median("BM_LayoutKlondike1280x720"), qt = reporter.Median("BM_QtSmoothScale58Images");
    if (layout > 0 && qt > 0) {
        std::printf("\nGoal: re-layout / Qt smooth scaling = %.3f (%.2f ms / %.2f ms, at most 1.0): %s\n",
                    layout / qt, layout * 1e3, qt * 1e3, layout <= qt ? "met" : "MISSED");
        missed += layout > qt;
    }
    const double klondike = reporter.Median("BM_DealAndLayout/KLONDIKE");
    for (const GameEntry &entry : GameTable()) {
        const double game = reporter.Median(std::string("BM_DealAndLayout/") + entry.Key);
        if (klondike <= 0 || game <= 0)
            continue;
        std::printf("Goal: %s deal and layout / Klondike's = %.3f (%.3f ms, at most 1.2): %s\n", entry.Key,
                    game / klondike, game * 1e3, game <= 1.2 * klondike ? "met" : "MISSED");
        missed += game > 1.2 * klondike;
    }
    const double dragStep = reporter.Median("BM_DragStep10Cards");
    if (dragStep > 0) {
        std::printf("Goal: drag step %.3f ms (under 1 ms): %s\n", dragStep * 1e3, dragStep < 1e-3 ? "met" : "MISSED");
        missed += dragStep >= 1e-3;
    }
    return missed > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const GameEntry &entry : GameTable())
        if (GameOf(entry) != nullptr)
            benchmark::RegisterBenchmark((std::string("BM_DealAndLayout/") + entry.Key).c_str(), BM_DealAndLayout,
                                         QString::fromLatin1(entry.Key))
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(7);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return CheckGoals(reporter);
}
