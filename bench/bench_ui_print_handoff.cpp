// Press-to-hand-over time of one diagram print: the chart of 1001 stations
// rendered into the job's PDF and handed to the default print queue. When no
// print service answers, only the rendering into the PDF is measured, and
// the benchmark's label says so. The goal is half a second per press.
//
// Jobs are handed over only to a print service named explicitly, e.g. the
// private queue of tests/print/cups_e2e.sh, never to the machine's own
// default printer:
//   CUPS_SERVER=/path/to/cups.sock bench_ui_print_handoff

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <exception>

#include "model/diagram_table.h"
#include "ui/chart_printing.h"
#include "ui/print_job.h"

namespace {

bool PrintServiceAnswers() {
    if (!qEnvironmentVariableIsSet("CUPS_SERVER")) return false;
    try {
        DefaultPrinter::Open();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void BM_DiagramPrintHandOff(benchmark::State& state) {
    QCustomPlot chart;
    chart.resize(793, 441);
    QVector<double> z, value;
    for (int k = 0; k <= 1000; ++k) {
        z << k * 0.001;
        value << std::cos(z.back()) * (1 - z.back());
    }
    chart.addGraph()->setData(z, value);
    chart.rescaleAxes();
    chart.replot();

    QTemporaryDir dir;
    const bool handedOver = PrintServiceAnswers();
    if (!handedOver) RedirectPrintingForTests(dir.filePath(QStringLiteral("job.pdf")));
    state.SetLabel(handedOver ? "render + hand-over to the default queue"
                              : "no print service: render to PDF only");
    const Diagram& diagram = *FindDiagram("TForm6");
    for (auto _ : state) PrintDiagramChart(chart, diagram);
    RedirectPrintingForTests(QString());
}
BENCHMARK(BM_DiagramPrintHandOff)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
