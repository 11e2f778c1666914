// SPDX-License-Identifier: GPL-3.0-or-later
// The module's entry: the one function the program looks up when it loads
// the module (ui/shell/work_module_loader.cpp).

#include "ui/common/work_windows.h"
#include "ui/work/report_command.h"
#include "ui/work/start_work_windows.h"

extern "C" __attribute__((visibility("default"))) const WorkModule* WingLoadsWorkModule() {
    static constexpr WorkModule module{&NewWorkWindows, &RunReportCommand};
    return &module;
}
