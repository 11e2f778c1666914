// One press of "Построить" in a shown diagram window: 1001 points into the
// curve, the eleven listing lines and the chart's replot (all inside
// Button1Click), then the window's immediate repaint, which puts chart and
// listing on the screen. The goal is one frame (16 ms) with room to spare.
// Runs under the offscreen platform unless another one is set.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/diagram_window.h"

namespace {

WingModel& ComputedModel() {
    static WingModel model = [] {
        WingModel m;
        SetDefaultInputs(m);
        RunComputation(m);
        return m;
    }();
    return model;
}

// Argument: the window, by number ("TForm3" is 3).
void BM_DiagramBuild(benchmark::State& state) {
    const std::string name = "TForm" + std::to_string(state.range(0));
    const Diagram* diagram = FindDiagram(name.c_str());
    if (!diagram) {
        state.SkipWithError("no such diagram window");
        return;
    }
    DiagramWindow window(*diagram, ComputedModel());
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        window.Button1Click();
        window.repaint();
    }
    state.SetLabel(name);
}
// TForm3: a plain line; TForm23: the stairs; TForm20: the wide chart.
BENCHMARK(BM_DiagramBuild)->Arg(3)->Arg(23)->Arg(20)->Unit(benchmark::kMillisecond)
    ->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
