// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the Google Benchmark programs that measure windows: one
// QApplication (offscreen unless a platform is given), then the benchmarks.
// With `baseline`, the results are reported as ratios against it
// (BaselineRatioReporter).

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/baseline_ratio.h"

inline int RunWindowBenchmarks(int argc, char** argv, const char* baseline = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
