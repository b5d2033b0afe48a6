// The console reporter of the benchmarks that check goals: it keeps every repetition's time per
// iteration and answers each benchmark's median, so a run can print its goals at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                             static_cast<double>(run.iterations));
        ConsoleReporter::ReportRuns(runs);
    }
    // Seconds; 0 when the benchmark did not run.
    double Median(const std::string &name)
    {
        auto &t = times_[name];
        if (t.empty())
            return 0;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

// The whole run of a benchmark program that checks goals: the benchmarks with their medians kept,
// then `check` judges the goals from them and answers the program's exit status.
template <typename Check>
int RunBenchmarksAndCheck(int *argc, char **argv, Check check)
{
    benchmark::Initialize(argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return check(reporter);
}
