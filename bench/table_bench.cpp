// Painting the card table on a headless window of 1920 x 1080 holding a dealt Klondike of big cards.
// Goals (medians): a full repaint under 4 ms, one row of 19 cards under 0.2 ms.
#include "Cardset.h"
#include "CardsetWriters.h"
#include "Rendering.h"
#include "TableWindow.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace tablino;

namespace {

struct KlondikeTable {
    TCardtable table;
    HeadlessWindow window{QSize(1920, 1080)};
    int32_t longColumn = 0;

    KlondikeTable()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("big.dvp");
        writers::writeFile(path.toStdString(), writers::samplePcDvpJpeg(176, 260, 90, 57));
        if (!LoadCardset(table, nullptr, path))
            std::abort();
        table.CardsetPath = QStringLiteral("big.dvp"); // the folder goes; the cut images stay
        window.SetTable(&table);

        // Stock, waste and four foundations on top, seven columns below, as a deal lays them out.
        const int32_t step = 176 + 8, dy = 260 * 9 / 100;
        int32_t next = 1;
        auto row = [&](int32_t x, int32_t y, int32_t kind, int32_t cards, int32_t faceUp) {
            const int32_t r = table.NewRow();
            TRow &row = table.Row(r);
            row.X = x, row.Y = y, row.Kind = kind, row.DY = kind == 0 ? dy : 0;
            for (int32_t i = 0; i < cards; ++i)
                table.AddCard(row, table.Deck[(next++ - 1) % 52 + 1], i < cards - faceUp);
            return r;
        };
        row(20, 10, 1, 24, 0);
        row(20 + step, 10, 2, 0, 0);
        for (int32_t f = 0; f < 4; ++f)
            row(20 + (3 + f) * step, 10, 4 + f, 0, 0);
        for (int32_t c = 0; c < 7; ++c)
            row(20 + c * step, 290, 0, c + 1, 1);
        longColumn = row(20, 290, 0, 19, 13); // a long column, as late in a game
    }
};

KlondikeTable &Table()
{
    static KlondikeTable table;
    return table;
}

void BM_FormPaintFull(benchmark::State &state)
{
    KlondikeTable &k = Table();
    for (auto _ : state) {
        k.window.InvalidateAll();
        k.window.Paint();
        benchmark::DoNotOptimize(k.window.BackBuffer().constBits());
    }
}

void BM_DrawRow19Cards(benchmark::State &state)
{
    KlondikeTable &k = Table();
    for (auto _ : state) {
        DrawRow(k.table, k.longColumn, k.window);
        benchmark::DoNotOptimize(k.window.BackBuffer().constBits());
    }
}

BENCHMARK(BM_FormPaintFull)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawRow19Cards)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
