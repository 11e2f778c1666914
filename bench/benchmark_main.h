// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the Google Benchmark programs: the benchmarks, reported as
// ratios against `baseline` when one is named (BaselineRatioReporter).

#include <benchmark/benchmark.h>

#include "baseline_ratio.h"

inline int RunBenchmarks(int argc, char** argv, const char* baseline = nullptr) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (baseline) {
        BaselineRatioReporter reporter(baseline);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
