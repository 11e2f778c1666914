// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon: every rendering compiled into the program, so that the
// window system picks the size it draws (title bar, task bar, switcher).

#include <QIcon>

QIcon ProgramIcon();
