// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program: one empty window of the start window's
// size, ending after its first paint.

#include "bench/startup/first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(560, 240);
    FirstPaintReporter::Watch(window);
    window.show();
    return QApplication::exec();
}
