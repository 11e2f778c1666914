// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop application: the application object titled "Расчет", the one
// wing model of the run, the start window and the message loop. main() calls
// this and nothing else.

#include <QString>
#include <functional>

#include "ui/common/display_choice.h"
#include "ui/common/work_windows.h"

class QWidget;

// Runs the application until the start window is closed; returns the exit
// code of the message loop. The start window makes its work windows with
// `makeWorkWindows` (the program loads them from their module). `afterShow`,
// when given, is called with the start window right after it has been shown
// (the benchmarks use it: the start-up one to end the run once the window is
// on the screen, the memory one to go through the windows). A `dataFile`,
// when given, is opened as soon as the message loop runs, as "Открыть файл
// данных…" opens it: the dialogs follow, or the error box over the start
// window. The language and units are the remembered ones, or those `display`
// sets.
int RunApplication(int& argc, char** argv, MakeWorkWindows makeWorkWindows,
                   const std::function<void(QWidget& startWindow)>& afterShow = {},
                   const QString& dataFile = QString(), const DisplayChoiceOverride& display = {});
