// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Breaking a line of text into pieces no wider than a page: at blanks, so
// that a number, a word or a value with its unit (joined by a no-break space)
// always stays whole on one line. Only a single word that is wider than the
// whole page is cut, character by character, as nothing else can make it fit.

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// The pieces of `line`, in order, each at most `width` wide in `metrics`. The
// blanks at a break are dropped; a line that fits is returned as it is.
QStringList WrapAtBlanks(const QString& line, const QFontMetricsF& metrics, qreal width);
