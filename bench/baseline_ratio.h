// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A console reporter that, after the usual table, prints every benchmark's
// median real time as a ratio to a baseline benchmark of the same run, so
// that a result reads independently of the machine it ran on.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class BaselineRatioReporter : public benchmark::ConsoleReporter {
public:
    // `baseline`: the name and arguments of the baseline ("BM_FullReplot/0/0");
    // its median is used.
    explicit BaselineRatioReporter(std::string baseline)
        : ConsoleReporter(OO_Tabular), baseline_(std::move(baseline)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            medians_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto base = medians_.find(baseline_);
        if (base == medians_.end() || base->second <= 0) return;
        std::printf("\nMedian real time as a ratio to %s:\n", baseline_.c_str());
        for (const auto& [name, time] : medians_)
            std::printf("  %-40s %8.3f\n", name.c_str(), time / base->second);
    }

private:
    std::string baseline_;
    std::map<std::string, double> medians_;  // in the runs' own time unit
};
