// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope of twenty load cases: computing all of them (each on its own
// model, as the case window and wingloads-cli --envelope do) and forming the
// envelopes of Q, M, MB1, PK2 and PA2. Goal: under 5 ms. BM_OneCase, one
// case's computation, is the baseline of the same run: the whole envelope
// should cost about twenty of it, the forming itself (BM_FormEnvelopeOnly)
// next to nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cases/envelope.h"
#include "cases/load_case.h"
#include "input/default_inputs.h"

namespace {

constexpr int CaseCount = 20;

// The defaults at ten load factors from −1.5 to 3, each with and without fuel.
std::vector<LoadCase> TwentyCases() {
    auto defaults = std::make_unique<WingModel>();
    SetDefaultInputs(*defaults);
    const LoadCase base = CaseFromInputs("base", *defaults);
    std::vector<LoadCase> cases;
    for (int i = 0; i < CaseCount / 2; ++i) {
        const double n = -1.5 + 0.5 * i;
        cases.push_back(DeriveVariant(base, n, false));
        cases.push_back(DeriveVariant(base, n, true));
    }
    return cases;
}

}  // namespace

static void BM_OneCase(benchmark::State& state) {
    std::vector<LoadCase> cases = TwentyCases();
    for (auto _ : state) {
        ComputeLoadCase(cases[0]);
        benchmark::DoNotOptimize(cases[0].model->BendingMoment[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OneCase)->Unit(benchmark::kMicrosecond);

static void BM_EnvelopeOf20Cases(benchmark::State& state) {
    std::vector<LoadCase> cases = TwentyCases();
    auto envelope = std::make_unique<Envelope>();
    for (auto _ : state) {
        for (LoadCase& c : cases) ComputeLoadCase(c);
        *envelope = FormEnvelope(cases);
        benchmark::DoNotOptimize(envelope->quantity[0].max.value[0]);
        benchmark::ClobberMemory();
    }
    if (envelope->caseCount != CaseCount) state.SkipWithError("a case failed");
}
BENCHMARK(BM_EnvelopeOf20Cases)->Unit(benchmark::kMicrosecond);

static void BM_FormEnvelopeOnly(benchmark::State& state) {
    std::vector<LoadCase> cases = TwentyCases();
    for (LoadCase& c : cases) ComputeLoadCase(c);
    auto envelope = std::make_unique<Envelope>();
    for (auto _ : state) {
        *envelope = FormEnvelope(cases);
        benchmark::DoNotOptimize(envelope->quantity[0].max.value[0]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FormEnvelopeOnly)->Unit(benchmark::kMicrosecond);
