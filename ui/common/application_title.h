// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's title: the name in the task bar, the caption of every
// error box and the creator of every print job.

#include <QString>

inline QString ApplicationTitle() { return QStringLiteral("Расчет"); }
