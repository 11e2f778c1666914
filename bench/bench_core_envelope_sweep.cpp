// SPDX-License-Identifier: GPL-3.0-or-later
// wingloads-cli --envelope of 1000 data files, as the program runs it:
// SweepEnvelope reads and computes each case on a reused model, on every
// core, folding the cases in their order. Baseline of the same run:
// BM_RunComputationTimes1000, 1000 computations of one model read once.
// Goal: the sweep at most 1.3 times the baseline (per case, reading the
// files included); its memory does not grow with the cases (measured by
// /usr/bin/time -v on wingloads-cli, see the README). BM_CasesKeptWhole is
// the way before: every case a model of its own, kept until the envelope is
// formed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "benchmark_main.h"
#include "cases/envelope.h"
#include "cases/envelope_sweep.h"
#include "cases/load_case.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "input/default_inputs.h"
#include "output/data_file_write.h"

namespace fs = std::filesystem;

namespace {

constexpr int CaseCount = 1000;

// 1000 data files: the defaults at load factors from −1.5 to 3, with and
// without fuel, each its own file, in a folder removed at exit.
class Files {
public:
    Files() : dir_(fs::temp_directory_path() / ("wingloads-bench-sweep-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        auto m = std::make_unique<WingModel>();
        for (int i = 0; i < CaseCount; ++i) {
            SetDefaultInputs(*m);
            m->LoadFactor = -1.5 + 4.5 * (i / 2) / (CaseCount / 2);
            if (i % 2) m->TankCount = 0;
            paths_.push_back((dir_ / ("case " + std::to_string(i) + ".txt")).string());
            SaveDataFile(*m, paths_.back());
        }
    }
    ~Files() { fs::remove_all(dir_); }
    const std::vector<std::string>& paths() const { return paths_; }

private:
    fs::path dir_;
    std::vector<std::string> paths_;
};

const Files& TheFiles() {
    static const Files files;
    return files;
}

}  // namespace

static void BM_RunComputationTimes1000(benchmark::State& state) {
    auto model = std::make_unique<WingModel>();
    LoadDataFile(*model, TheFiles().paths()[0]);
    for (auto _ : state) {
        for (int i = 0; i < CaseCount; ++i) {
            RunComputation(*model);
            benchmark::DoNotOptimize(model->BendingMoment[0]);
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(BM_RunComputationTimes1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: the threads (0: one per core).
static void BM_SweepEnvelope1000(benchmark::State& state) {
    const auto& paths = TheFiles().paths();
    for (auto _ : state) {
        const auto sweep = std::make_unique<EnvelopeSweep>(SweepEnvelope(paths, static_cast<unsigned>(state.range(0))));
        if (sweep->failedCase >= 0) state.SkipWithError(sweep->failure.c_str());
        benchmark::DoNotOptimize(sweep->envelope.quantity[0].max.value[0]);
    }
}
BENCHMARK(BM_SweepEnvelope1000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_CasesKeptWhole1000(benchmark::State& state) {
    const auto& paths = TheFiles().paths();
    for (auto _ : state) {
        const std::vector<LoadCase> cases = LoadAndComputeCases(paths);
        const auto envelope = std::make_unique<Envelope>(FormEnvelope(cases));
        benchmark::DoNotOptimize(envelope->quantity[0].max.value[0]);
    }
}
BENCHMARK(BM_CasesKeptWhole1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, "BM_RunComputationTimes1000"); }
