// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as a text device: lines printed one under the other from the
// top-left corner of the printable area, in one font, one line height apart,
// a new page when the next line no longer fits, a line wider than the page
// wrapped at blanks onto the following lines (a number is never split).

#include <QStringList>

#include "ui/print/print_job.h"

class QFont;

// The one font of the text device: a monospaced face with Cyrillic glyphs, so
// that the report's columns of padded numbers stay aligned.
QFont TextDeviceFont();

// A job that prints the lines as the text device does.
PrintJob TextDeviceJob(const QString& title, const QStringList& lines, int resolution);
