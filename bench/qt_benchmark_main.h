// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main() of the Google Benchmark programs that measure windows: one
// QApplication (offscreen unless a platform is given), then the benchmarks.
// With `baseline`, the results are reported as ratios against it.

#include <QApplication>

#include "benchmark_main.h"

inline int RunWindowBenchmarks(int argc, char** argv, const char* baseline = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv, baseline);
}
