// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program as app/main.cpp builds it, the same libraries linked,
// ending after the first paint of its start window.

#include "bench/startup/first_paint.h"
#include "ui/shell/application.h"
#include "ui/shell/work_module_loader.h"

int main(int argc, char** argv) {
    return RunApplication(argc, argv, &LoadedWorkWindows, [](QWidget& start) { FirstPaintReporter::Watch(start); });
}
