// SPDX-License-Identifier: GPL-3.0-or-later
// RunComputation on the dialogs' defaults: one whole computation of the
// twenty distributions at 1001 stations.

#include <benchmark/benchmark.h>

#include <memory>

#include "compute/stages.h"
#include "input/default_inputs.h"

static void BM_RunComputation(benchmark::State& state) {
    auto model = std::make_unique<WingModel>();
    SetDefaultInputs(*model);
    for (auto _ : state) {
        RunComputation(*model);
        benchmark::DoNotOptimize(model->BendingMoment[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RunComputation)->Unit(benchmark::kMicrosecond);
