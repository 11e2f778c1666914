// SPDX-License-Identifier: GPL-3.0-or-later
// Presses the print buttons of the real windows against whatever print
// service the environment names (CUPS_SERVER), for the end-to-end test of
// printing. Mode "print": every press must complete without an error box.
// Mode "fail": every press must show exactly one error box; with the further
// argument "before-job" the failure must also come before the layout chart's
// height is set. Either way the temporary directory must hold no job file
// afterwards. Prints one line per
// press and exits non-zero when the expectation is not met.

#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <vector>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/diagram_table.h"
#include "ui/work/diagram_menu.h"
#include "ui/windows/diagram_window.h"
#include "ui/dialogs/tanks_components_axes_dialog.h"
#include "ui/common/error_box.h"
#include "ui/windows/wing_layout_window.h"

namespace {

QStringList LeftoverJobFiles() {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("wingloads-print-*")}, QDir::Files);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QStringLiteral("print") && mode != QStringLiteral("fail")) {
        std::fprintf(stderr, "usage: print_e2e_driver print | fail [before-job]\n");
        return 2;
    }
    const bool expectFailure = mode == QStringLiteral("fail");
    const bool failsBeforeJob = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("before-job");

    QStringList failures;
    SetFailureSinkForTests([&](const QString&, const QString& text) { failures << text; });

    WingModel model;
    SetDefaultInputs(model);
    RunComputation(model);
    // The pages carry what a user prints: a built diagram and a built layout.
    DiagramWindow diagram(*FindDiagram("TForm6"), model);
    diagram.BuildDiagram();
    WingLayoutWindow layout(model);
    layout.BuildWingLayout();
    TanksComponentsAxesDialog inputDialog(model, [] { return false; });
    DiagramMenu menu(model);
    menu.EnableReport();
    diagram.show();
    layout.show();
    QApplication::processEvents();

    QCustomPlot* layoutChart = layout.chart();
    const std::vector<std::pair<QString, std::function<void()>>> presses = {
        {QStringLiteral("diagram TForm6"),
         [&] { diagram.findChild<QPushButton*>(QStringLiteral("Button2"))->click(); }},
        {QStringLiteral("layout TForm24"),
         [&] { layout.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); }},
        {QStringLiteral("input data TForm2"),
         [&] { inputDialog.findChild<QAction*>(QStringLiteral("PrintInputDataAction"))->trigger(); }},
        {QStringLiteral("report TForm4"),
         [&] { menu.findChild<QPushButton*>(QStringLiteral("Button24"))->click(); }},
    };

    bool met = true;
    for (const auto& [name, press] : presses) {
        const qsizetype before = failures.size();
        const int heightBefore = layoutChart->height();
        press();
        QApplication::processEvents();
        const qsizetype shown = failures.size() - before;
        if (shown == 0) {
            std::printf("%s: printed, layout chart height %d\n", qPrintable(name), layoutChart->height());
        } else {
            for (qsizetype i = before; i < failures.size(); ++i)
                std::printf("%s: error box: %s\n", qPrintable(name), failures[i].toUtf8().constData());
            if (failsBeforeJob && layoutChart->height() != heightBefore) {
                std::printf("%s: a failed print changed the layout chart's height\n", qPrintable(name));
                met = false;
            }
        }
        if (expectFailure ? shown != 1 : shown != 0) met = false;
        const QStringList leftovers = LeftoverJobFiles();
        if (!leftovers.isEmpty()) {
            std::printf("%s: job files left behind: %s\n", qPrintable(name), qPrintable(leftovers.join(u' ')));
            met = false;
        }
    }
    std::fflush(stdout);
    return met ? 0 : 1;
}
