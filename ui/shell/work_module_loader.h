// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work windows' module (ui/work), loaded by the program the first time
// the user goes beyond the start window, or at once for `--report`. The
// module lies beside the program in the build, and in the program's library
// folder once installed; it resolves its calls into the computation and the
// common windows against the program that loads it.

#include <QString>
#include <memory>

#include "ui/common/work_windows.h"

// The loaded module; loads it on the first call. Throws a Failure naming the
// file and the reason when it cannot be loaded.
const WorkModule& LoadedWorkModule();

// MakeWorkWindows through the loaded module: what the program gives its
// start window.
std::unique_ptr<WorkWindows> LoadedWorkWindows(WingModel& model, QWidget& startWindow);

// Tests load another file instead (a missing one, say).
void SetWorkModuleFileForTests(const QString& file);
