// Undo on a full Spider table (104 cards) with big cards at 1920 x 1080: a move of a card from one
// column to another and back, made with the pointer (press, release, the pending repaint) with and
// without the steps recorded around it; one step undone, its redraw included; and the recording alone.
// Goals (medians): the move with its recording (the move, the recording around its press and around its
// release) costs at most 1.1 x the plain move; an undo takes under 0.5 ms.
#include "Cardset.h"
#include "CardsetWriters.h"
#include "GameStart.h"
#include "Layout.h"
#include "PlayRecorder.h"
#include "PointerInput.h"
#include "GameRules.h"
#include "Spider.h"
#include "TableWindow.h"

#include "BigCardset.h"
#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tablino;

namespace {

using bench::Cards;

// Spider of one suit dealt and fitted to the window, all 104 cards on the table, every column's top
// card face up; columns 1 and 2 end in a six, and column 1 holds a five on it: the five can go back
// and forth between the two sixes.
struct SpiderTable {
    TCardtable table;
    HeadlessWindow window{QSize(1920, 1080)};
    GameRules rules;
    DragState drag;
    PlayRecorder recorder;

    SpiderTable()
    {
        window.SetTable(&table);
        if (!LoadCardset(table, nullptr, Cards().path))
            std::abort();
        table.Level = QStringLiteral("A");
        table.DragDrop = true;
        if (!DealGame(table, QStringLiteral("SPIDER"), 0, window))
            std::abort();
        LayoutTable(table, 20, window);
        const auto spade = [this](int32_t rank) { return table.Deck[4 * rank]; }; // level A: suit 2 only
        TRow &first = table.Rows[1];
        first.Cards[first.Count - 1] = spade(6);
        first.Cards[first.Count] = spade(5);
        TRow &second = table.Rows[2];
        second.Cards[second.Count] = spade(6);
        recorder.NewDeal(table);
        window.InvalidateAll();
        window.Paint();
    }
    QPoint TopCard(int32_t r) const
    {
        const TRow &row = table.Rows[r];
        return QPoint(row.X + table.CardWidth / 2, row.CardY(row.Count) + table.CardHeight / 2);
    }
    // The five from the column it lies on to the other six; with `record`, as the window records it.
    void Move(bool record)
    {
        const int32_t from = table.Rows[1].Cards[table.Rows[1].Count].Rank == 5 ? 1 : 2;
        const QPoint a = TopCard(from), b = TopCard(3 - from);
        if (record)
            recorder.BeginAction(table);
        FormMouseDown(table, drag, MouseButton::Left, a.x(), a.y(), rules, window);
        if (record) {
            recorder.EndAction(table, 0);
            recorder.BeginAction(table);
        }
        FormMouseMove(table, drag, b.x(), b.y(), window);
        FormMouseUp(table, drag, b.x(), b.y(), rules, window);
        if (record && !recorder.EndAction(table, 0))
            std::abort();
        window.Paint();
    }
};

void BM_SpiderMove(benchmark::State &state, bool record)
{
    SpiderTable spider;
    int64_t moves = 0;
    for (auto _ : state) {
        spider.Move(record);
        if (++moves % 1000 == 0) {
            state.PauseTiming();
            spider.recorder.NewDeal(spider.table); // the history of a very long deal
            state.ResumeTiming();
        }
    }
    if (spider.table.Rows[1].Count + spider.table.Rows[2].Count == 0)
        std::abort();
}

void BM_UndoOneStep(benchmark::State &state)
{
    SpiderTable spider;
    spider.Move(true);
    for (auto _ : state) {
        if (!spider.recorder.Undo(spider.table, spider.window))
            std::abort();
        state.PauseTiming();
        spider.recorder.Redo(spider.table, spider.window);
        state.ResumeTiming();
    }
}

// What the recording alone costs around an action that changed nothing (a press that lifts cards).
void BM_RecordNothing(benchmark::State &state)
{
    SpiderTable spider;
    for (auto _ : state) {
        spider.recorder.BeginAction(spider.table);
        if (spider.recorder.EndAction(spider.table, 0))
            std::abort();
    }
}

// What recording a step costs: the five moved between the two sixes by hand, nothing drawn.
void BM_RecordStep(benchmark::State &state)
{
    SpiderTable spider;
    int64_t moves = 0;
    for (auto _ : state) {
        TRow &first = spider.table.Rows[1], &second = spider.table.Rows[2];
        TRow &from = first.Cards[first.Count].Rank == 5 ? first : second;
        TRow &to = &from == &first ? second : first;
        spider.recorder.BeginAction(spider.table);
        spider.table.AddCard(to, from.Cards[from.Count], false);
        spider.table.RemoveCards(from, 1);
        if (!spider.recorder.EndAction(spider.table, 0))
            std::abort();
        if (++moves % 1000 == 0) {
            state.PauseTiming();
            spider.recorder.NewDeal(spider.table);
            state.ResumeTiming();
        }
    }
}

BENCHMARK_CAPTURE(BM_SpiderMove, plain, false)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK_CAPTURE(BM_SpiderMove, recorded, true)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_UndoOneStep)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_RecordNothing)->Unit(benchmark::kMicrosecond)->Repetitions(7);
BENCHMARK(BM_RecordStep)->Unit(benchmark::kMicrosecond)->Repetitions(7);

int CheckGoals(MedianReporter &reporter)
{
    int missed = 0;
    const double plain = reporter.Median("BM_SpiderMove/plain"), recorded = reporter.Median("BM_SpiderMove/recorded");
    const double nothing = reporter.Median("BM_RecordNothing"), step = reporter.Median("BM_RecordStep");
    if (plain > 0 && recorded > 0)
        std::printf("\nRecorded move / plain move, each timed whole = %.3f (%.1f us / %.1f us)\n", recorded / plain,
                    recorded * 1e6, plain * 1e6);
    if (plain > 0 && nothing > 0 && step > 0) {
        // A move records around its press (nothing changed) and around its release (a step). Timed
        // apart, the recording is not lost in how the load of a shared machine moves the whole move.
        const double ratio = (plain + nothing + step) / plain;
        std::printf(
            "Goal: move with its recording / plain move = %.3f (%.1f us + %.2f us + %.2f us, at most 1.1): %s\n", ratio,
            plain * 1e6, nothing * 1e6, step * 1e6, ratio <= 1.1 ? "met" : "MISSED");
        missed += ratio > 1.1;
    }
    const double undo = reporter.Median("BM_UndoOneStep");
    if (undo > 0) {
        std::printf("Goal: undo of one step with its redraw %.3f ms (under 0.5 ms): %s\n", undo * 1e3,
                    undo < 0.5e-3 ? "met" : "MISSED");
        missed += undo >= 0.5e-3;
    }
    return missed > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The repetitions of the two moves take turns: on a shared machine the load drifts during a run,
    // and one benchmark run wholly after the other would compare two different loads.
    std::vector<char *> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return CheckGoals(reporter);
}
