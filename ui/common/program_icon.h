// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon as its windows carry it: the renderings up to 64 pixels
// compiled into the program, so that the window system picks the size it
// draws (title bar, task bar, switcher). The window system is handed every
// rendering a window's icon has, decoded, when the window is first shown;
// the larger ones (128 and 256 pixels) are installed with the desktop entry,
// where the desktop finds them for its launchers and switchers.

#include <QIcon>

QIcon ProgramIcon();
