// SPDX-License-Identifier: GPL-3.0-or-later
// The whole calculation report of the default wing written as a PDF file, as
// "Отчёт…" and `wingloads --report` write it: 13 pages, twenty charts of 1001
// points drawn offscreen, the layout with its key, the listings and the input
// data. The goal is under half a second. For scale, the same run measures one
// diagram printed alone into its PDF job (the "Печать" of a diagram window),
// one page with one chart. Runs under the offscreen platform unless another
// one is set.

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/computed_default_wing.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/print/chart_printing.h"
#include "ui/windows/diagram_window.h"
#include "ui/print/print_job.h"
#include "ui/report/report_document.h"
#include "bench/qt_benchmark_main.h"

namespace {

void BM_WholeReport(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const ReportSource source{QStringLiteral("/tmp/ Файл_данных.txt"), QDateTime::currentDateTime()};
    for (auto _ : state) SaveReport(ComputedDefaultWing(), source, path);
}
BENCHMARK(BM_WholeReport)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_OneDiagramPrint(benchmark::State& state) {
    QTemporaryDir dir;
    RedirectPrintingForTests(dir.filePath(QStringLiteral("diagram.pdf")));
    const Diagram& diagram = *FindDiagram("TForm3");
    DiagramWindow window(diagram, ComputedDefaultWing());
    window.BuildDiagram();
    for (auto _ : state) PrintDiagramChart(*window.chart(), diagram);
    RedirectPrintingForTests(QString());
}
BENCHMARK(BM_OneDiagramPrint)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
