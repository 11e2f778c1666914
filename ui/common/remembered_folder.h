// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folders that the program's file dialogs remember between runs, one per
// kind of file, in the user's settings of wing-loads (QSettings). Nothing
// else is kept there.

#include <QString>

// The folder last used for this kind of file; the current directory when
// none has been used yet, or when it no longer exists.
QString RememberedFolder(const QString& kind);

// Remembers the folder of the file just chosen.
void RememberFolder(const QString& kind, const QString& chosenFile);
