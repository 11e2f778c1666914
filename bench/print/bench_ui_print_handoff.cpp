// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-off of one diagram print against `lp` of the same PDF. One press of
// "Печать" of a built diagram window (TForm6: the chart rendered into the
// job's PDF, the default queue opened, the document handed over) is timed
// against starting `lp` with the very PDF that press produces, until `lp`
// has handed it over and ended. The two run in turn, the order alternating
// from round to round, so that a load of the machine falls on both alike; the
// medians, their ratio and the first press of the run (which also loads the
// print service's client library) are reported, and, to show where a press
// spends its time, the medians of its two parts alone: the rendering into a
// PDF file, and the opening of the default queue. Goal: a press within 1.2
// times `lp`.
//
// Jobs go only to a print service named explicitly, never to the machine's
// own printers: bench/print/print_handoff.sh starts a private one with a
// stopped cups-pdf queue (it takes the jobs and leaves them waiting) and
// runs this program against it:
//   CUPS_SERVER=/path/to/cups.sock bench_ui_print_handoff [rounds]

#include <qcustomplot.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/windows/diagram_window.h"
#include "ui/common/error_box.h"
#include "ui/print/print_job.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point begin, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `lp -s file` to the default queue; the elapsed milliseconds, or a negative
// value when it failed.
double TimeLp(const QByteArray& pdf) {
    char* argv[] = {const_cast<char*>("lp"), const_cast<char*>("-s"), const_cast<char*>(pdf.constData()),
                    nullptr};
    const auto begin = Clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, "lp", nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = Clock::now();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Milliseconds(begin, end) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        std::fprintf(stderr, "CUPS_SERVER must name a private print service "
                             "(bench/print/print_handoff.sh starts one)\n");
        return 2;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    QStringList failures;
    SetFailureSinkForTests([&](const QString&, const QString& text) { failures << text; });
    static WingModel model;
    SetDefaultInputs(model);
    RunComputation(model);
    DiagramWindow window(*FindDiagram("TForm6"), model);
    window.BuildDiagram();
    window.show();
    QApplication::processEvents();
    QPushButton* print = window.findChild<QPushButton*>(QStringLiteral("Button2"));

    const auto press = [&] {
        const auto begin = Clock::now();
        print->click();
        const auto end = Clock::now();
        if (!failures.isEmpty()) {
            std::fprintf(stderr, "the press showed the error box: %s\n", qPrintable(failures.join(u'\n')));
            std::exit(1);
        }
        return Milliseconds(begin, end);
    };
    const double first = press();

    // The document of a press, for lp: the same rendering on the queue's paper.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("diagram.pdf"));
    RedirectPrintingForTests(pdf, DefaultPrinter::Open().page());
    press();
    RedirectPrintingForTests(QString());
    const QByteArray pdfPath = pdf.toLocal8Bit();
    if (TimeLp(pdfPath) < 0) {
        std::fprintf(stderr, "lp failed\n");
        return 1;
    }

    std::vector<double> presses, lps, renders, opens;
    for (int round = 0; round < rounds; ++round) {
        RedirectPrintingForTests(pdf, DefaultPrinter::Open().page());
        renders.push_back(press());
        RedirectPrintingForTests(QString());
        const auto begin = Clock::now();
        DefaultPrinter::Open();
        opens.push_back(Milliseconds(begin, Clock::now()));
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn + round) % 2 == 0) {
                presses.push_back(press());
            } else {
                const double ms = TimeLp(pdfPath);
                if (ms < 0) {
                    std::fprintf(stderr, "lp failed\n");
                    return 1;
                }
                lps.push_back(ms);
            }
        }
    }
    std::printf("print hand-off of one diagram, %d interleaved rounds, medians\n", rounds);
    std::printf("  press of \"Печать\"   %7.1f ms  (first press of the run %.1f ms)\n", Median(presses), first);
    std::printf("  lp of the same PDF  %7.1f ms\n", Median(lps));
    std::printf("  parts of a press: rendering the PDF %.1f ms, opening the queue %.1f ms\n",
                Median(renders), Median(opens));
    std::printf("ratio press / lp: %.2f\n", Median(presses) / Median(lps));
    return 0;
}
