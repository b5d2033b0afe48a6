// Card sheet loading against plain libjpeg decoding of the same streams.
// Goal: DovaLoad of a 57-entry cardset of 176 x 260 JPEGs (quality 95) in full size
// takes at most 1.15 times the plain decode of its 57 streams.
#include "CardsetWriters.h"
#include "DovaDLL.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <unistd.h>

namespace {

std::string fixturePath(const std::string &name, const writers::Bytes &bytes)
{
    const auto folder = std::filesystem::temp_directory_path() / ("dova-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / name).string();
    if (!writers::writeFile(path, bytes))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return path;
}

// Built once, on the first call, and shared by the plain decode and the DovaLoad fixtures, so both
// measure the same 57 streams.
const writers::Bytes &jpegCardset()
{
    static const writers::Bytes bytes = writers::samplePcDvpJpeg(176, 260, 95, 57);
    return bytes;
}

// The length-prefixed JPEG streams that follow the 1104-byte header.
std::vector<std::pair<const uint8_t *, size_t>> jpegStreams(const writers::Bytes &file)
{
    std::vector<std::pair<const uint8_t *, size_t>> streams;
    // Each entry is a 4-byte length in host byte order, then that many bytes; a length of 5000 at
    // offset 1104 gives a stream at 1108 and the next entry at 6108. Parsing stops when fewer than
    // 4 bytes remain or a length runs past the end, and whatever follows is ignored.
    size_t offset = writers::kPcDvpHeaderBytes;
    while (offset + 4 <= file.size()) {
        uint32_t length;
        std::memcpy(&length, file.data() + offset, 4);
        if (offset + 4 + length > file.size())
            break;
        streams.emplace_back(file.data() + offset + 4, length);
        offset += 4 + length;
    }
    return streams;
}

// Each iteration loads and frees a whole sheet, so the freeing is timed too. The first zero bitmap
// ends the benchmark with an error instead of timing failed loads.
void loadSheet(benchmark::State &state, const std::string &path, int32_t mode)
{
    for (auto _ : state) {
        const SheetInfo info = DovaLoad(nullptr, path.c_str(), 0x804010, mode);
        if (info.Bitmap == 0) {
            state.SkipWithError("DovaLoad returned no sheet");
            break;
        }
        DovaFree(info.Bitmap);
    }
}

void BM_DovaLoadPcDvpJpeg(benchmark::State &state)
{
    // Static, so the fixture is written once however many times the benchmark function is entered
    // for its repetitions.
    static const std::string path = fixturePath("cards176.dvp", jpegCardset());
    loadSheet(state, path, 1);
}

void BM_PlainJpegDecode(benchmark::State &state)
{
    // The streams are split out before the timed loop, so only their decoding is measured.
    const auto streams = jpegStreams(jpegCardset());
    std::vector<uint8_t> rgb;
    for (auto _ : state) {
        for (const auto &[data, size] : streams) {
            // A fresh decompressor for each stream, since each is a separate JPEG; its setup is
            // part of the measured time, as in a loader.
            jpeg_decompress_struct cinfo;
            jpeg_error_mgr err;
            cinfo.err = jpeg_std_error(&err);
            jpeg_create_decompress(&cinfo);
            jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
            jpeg_read_header(&cinfo, TRUE);
            cinfo.out_color_space = JCS_RGB;
            jpeg_start_decompress(&cinfo);
            // Three bytes a pixel in RGB, 176 x 260 x 3 = 137,280 bytes for these cards; after the
            // first stream the resize keeps the same storage.
            rgb.resize(static_cast<size_t>(cinfo.output_width) * cinfo.output_height * 3);
            while (cinfo.output_scanline < cinfo.output_height) {
                JSAMPROW row = rgb.data() + static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
                jpeg_read_scanlines(&cinfo, &row, 1);
            }
            jpeg_finish_decompress(&cinfo);
            jpeg_destroy_decompress(&cinfo);
            benchmark::DoNotOptimize(rgb.data());
        }
    }
    state.counters["streams"] = static_cast<double>(streams.size());
}

void BM_DovaLoadPcDvpJpegScaled(benchmark::State &state)
{
    static const std::string path = fixturePath("cards176.dvp", jpegCardset());
    loadSheet(state, path, 0);
}

void BM_DovaLoadPc(benchmark::State &state)
{
    static const std::string path = fixturePath("cards.dova", writers::samplePc(false, 57));
    loadSheet(state, path, 1);
}

void BM_DovaLoadAmigaHam8(benchmark::State &state)
{
    static const std::string path = fixturePath("ham8.dova", writers::sampleAmiga(8, true, 59));
    loadSheet(state, path, 1);
}

// Wall-clock time: a full-size sheet is decoded on several threads at once.
BENCHMARK(BM_DovaLoadPcDvpJpeg)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_PlainJpegDecode)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime();
BENCHMARK(BM_DovaLoadPcDvpJpegScaled)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DovaLoadPc)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DovaLoadAmigaHam8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the fastest repetition of every benchmark so that the goal can be checked at the end:
// on a shared machine the minimum is the figure least disturbed by other work.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Only per-repetition runs are kept, not aggregates; main turns off aggregates-only reporting
    // so that these runs arrive. Repetitions of 0.9 ms and 0.8 ms leave 0.8 ms.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const std::string name = run.run_name.function_name;
                // 0.2 s over 250 iterations gives 0.8 ms an iteration.
                const double time = run.real_accumulated_time / static_cast<double>(run.iterations); // seconds
                const auto known = times_.find(name);
                if (known == times_.end() || time < known->second)
                    times_[name] = time;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // 1.10 ms against a 1.00 ms plain decode is a ratio of 1.10 and meets the goal; when a filter
    // leaves either benchmark out, nothing is checked and the result is 0.
    int checkGoal() const
    {
        const auto load = times_.find("BM_DovaLoadPcDvpJpeg");
        const auto plain = times_.find("BM_PlainJpegDecode");
        if (load == times_.end() || plain == times_.end() || plain->second <= 0)
            return 0; // not both measured in this run
        const double ratio = load->second / plain->second;
        std::printf("\nFastest repetitions: DovaLoad %.2f ms, plain decode %.2f ms\n", load->second * 1e3,
                    plain->second * 1e3);
        std::printf("Goal: DovaLoad / plain decode = %.3f (at most 1.15): %s\n", ratio,
                    ratio <= 1.15 ? "met" : "MISSED");
        return ratio <= 1.15 ? 0 : 1;
    }

private:
    // Keyed by function name, which every repetition of a benchmark shares.
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char **argv)
{
    // Repetitions in random interleaving unless told otherwise, so that a burst of other work on
    // the machine does not fall on one benchmark only.
    std::vector<char *> args(argv, argv + argc);
    // A prefix match, so a flag the caller gives with any value stands and no default is added.
    auto hasFlag = [&](const char *prefix) {
        for (char *a : args)
            if (std::strncmp(a, prefix, std::strlen(prefix)) == 0)
                return true;
        return false;
    };
    // Static, writable arrays: argv holds non-const pointers that must stay valid for as long as
    // the library may read them.
    static char repetitions[] = "--benchmark_repetitions=7";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char noAggregates[] = "--benchmark_report_aggregates_only=false";
    if (!hasFlag("--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!hasFlag("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
    if (!hasFlag("--benchmark_report_aggregates_only"))
        args.push_back(noAggregates);
    // The count leaves out the null pointer appended after it, so that argv[argc] is null as in a
    // real argument list.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    argc = count;
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The same per-process folder that fixturePath fills, removed once all benchmarks have run.
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("dova-bench-" + std::to_string(::getpid())));
    // The goal's result becomes the exit code: 1 when it was missed.
    return reporter.checkGoal();
}
