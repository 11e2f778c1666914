// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's settings (the display choice, the folders last used), in the
// user's configuration folder: wing-loads/wingloads.conf.

#include <QSettings>

inline QSettings ProgramSettings() { return QSettings(QStringLiteral("wing-loads"), QStringLiteral("wingloads")); }
