// SPDX-License-Identifier: GPL-3.0-or-later
// Adding one case to a shown load-case window that already holds nineteen:
// the case's computation, the envelope over all twenty, the case list, the
// chart's twenty-two curves (the cases' and the two of the envelope), the
// station table, the chart's replot and the window's immediate repaint,
// which puts it all on the screen. The goal is well under a frame
// (16 ms). BM_ComputeOneCase, the computation alone, is the baseline of the
// same run. Runs under the offscreen platform unless another one is set.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <qcustomplot.h>

#include "cases/load_case.h"
#include "bench/computed_default_wing.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/windows/cases_window.h"
#include "bench/qt_benchmark_main.h"

namespace {

void BM_ComputeOneCase(benchmark::State& state) {
    LoadCase c = CaseFromInputs("Текущие данные", ComputedDefaultWing());
    for (auto _ : state) {
        ComputeLoadCase(c);
        benchmark::DoNotOptimize(c.model->BendingMoment[0]);
    }
}
BENCHMARK(BM_ComputeOneCase)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_AddCaseToWindow(benchmark::State& state) {
    auto window = std::make_unique<CasesWindow>(ComputedDefaultWing());
    window->show();
    for (int i = 0; i < 19; ++i) window->AddCurrentInputs();
    window->AddVariant(0, -1.0, true);
    window->RemoveCase(0);
    QApplication::processEvents();
    for (auto _ : state) {
        window->AddCurrentInputs();
        window->chart()->replot();
        window->repaint();
        state.PauseTiming();
        window->RemoveCase(static_cast<int>(window->Cases().size()) - 1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (window->Cases().size() != 19) state.SkipWithError("the window lost a case");
}
BENCHMARK(BM_AddCaseToWindow)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
