#pragma once

// The main of every benchmark: finds the content the way the game does (GAME_CONTENT_DIR,
// else the build's content folder compiled in), runs the benchmarks asked for, and exits
// non-zero when any of them reported an error, so a benchmark that could not run fails
// the command that started it instead of printing "ERROR OCCURRED" and passing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

// Passes every run on to the console and remembers whether any run failed.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++errors_;
        ConsoleReporter::ReportRuns(runs);
    }
    int Errors() const { return errors_; }

private:
    int errors_ = 0;
};

inline int Main(int argc, char** argv) {
#ifdef GAME_CONTENT_DIR
    if (!std::getenv("GAME_CONTENT_DIR")) setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    ErrorCountingReporter reporter;
    std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.Errors() > 0) {
        std::fprintf(stderr, "%d benchmark run(s) failed\n", reporter.Errors());
        return 1;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark matched the filter\n");
        return 1;
    }
    return 0;
}

} // namespace bench

#define HEARTLINE_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return bench::Main(argc, argv); }
