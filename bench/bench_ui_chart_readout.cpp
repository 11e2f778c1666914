// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out keeps the chart responsive: one mouse move over a built
// diagram (TForm3, 1001 points, at its first size and enlarged to 1600 by
// 900) is handled (nearest station, markers, text) and put on the screen
// (the chart's repaint) in well under a frame, 16 ms. The read-out draws only
// its own layer; the baseline is what redrawing the whole chart on every move
// would cost (a full replot and the repaint). The ratios are printed after
// the table. Runs under the offscreen platform unless another one is set.

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include "baseline_ratio.h"
#include "bench/computed_default_wing.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/chart_tools/chart_tools.h"
#include "ui/windows/diagram_window.h"
#include "bench/qt_benchmark_main.h"

namespace {

// A built TForm3 window of the given width and height (0: first size).
std::unique_ptr<DiagramWindow> BuiltWindow(int width, int height) {
    auto window = std::make_unique<DiagramWindow>(*FindDiagram("TForm3"), ComputedDefaultWing());
    window->show();
    if (width > 0) window->resize(width, height);
    QApplication::processEvents();
    window->BuildDiagram();
    QApplication::processEvents();
    return window;
}

void MoveMouse(QCustomPlot& chart, double x, double y) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), chart.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

// Arguments: window width and height (0 0: the first size).
void BM_ReadoutMouseMove(benchmark::State& state) {
    auto window = BuiltWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QCustomPlot& chart = *window->chart();
    const QRect area = chart.axisRect()->rect();
    const double y = area.center().y();
    int step = 0;
    for (auto _ : state) {
        // Across the plotting area, a new station at every move.
        MoveMouse(chart, area.left() + 1 + (step++ * 7) % (area.width() - 2), y);
        chart.repaint();
    }
    if (!window->tools().readout().IsShown()) state.SkipWithError("no read-out shown");
}
BENCHMARK(BM_ReadoutMouseMove)->Args({0, 0})->Args({1600, 900})->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);

void BM_FullReplot(benchmark::State& state) {
    auto window = BuiltWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QCustomPlot& chart = *window->chart();
    for (auto _ : state) {
        chart.replot();
        chart.repaint();
    }
}
BENCHMARK(BM_FullReplot)->Args({0, 0})->Args({1600, 900})->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv, "BM_FullReplot/0/0"); }
