// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's windows as a user goes through them: the start
// window, the computation on the dialogs' defaults, the diagram menu, and
// each of the twenty diagram windows and the wing layout opened from the
// menu, built, shown until the window system has exposed it, and closed
// again. Reports its resident memory once the last window is closed, and the
// resident memory after the first diagram window was closed: the difference,
// over the other twenty windows, is what a window keeps once it has been
// shown.

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "bench/memory/resident_memory.h"
#include "bench/memory/window_exposed.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/work/diagram_menu.h"
#include "ui/shell/start_window.h"
#include "ui/work/start_work_windows.h"

namespace {

// Presses the modal window's "Построить" (the layout builds itself when
// opened), waits until the window is exposed, paints it and closes it.
void BuildAndCloseModalWindow() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) std::exit(3);
    if (window->objectName() != QStringLiteral("TForm24")) {
        auto* build = window->findChild<QPushButton*>(QStringLiteral("Button1"));
        if (!build) std::exit(4);
        build->click();
    }
    if (!WaitUntilExposed(*window)) std::exit(6);
    window->repaint();
    window->close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    static WingModel model;
    SetDefaultInputs(model);
    RunComputation(model);
    StartWindow start(model, &NewWorkWindows);
    start.show();
    DiagramMenu menu(model, &start);
    QTimer::singleShot(0, &menu, [&menu] {
        QStringList buttons;
        for (const Diagram& diagram : Diagrams) buttons << QString::fromLatin1(diagram.menuButton);
        buttons << QStringLiteral("Button22");  // "Компоновка крыла"
        long afterFirstWindow = -1;
        for (const QString& name : buttons) {
            auto* button = menu.findChild<QPushButton*>(name);
            if (!button) std::exit(5);
            // The window runs its own modal loop; the timer acts inside it.
            QTimer::singleShot(0, &BuildAndCloseModalWindow);
            button->click();
            if (afterFirstWindow < 0) afterFirstWindow = StatusKiB("VmRSS");
        }
        ReportResidentMemory(afterFirstWindow);
        menu.accept();
    });
    menu.exec();
    return 0;
}
