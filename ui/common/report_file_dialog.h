// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save dialog of "Отчёт…": a PDF file for the calculation report, in the
// folder last used for a report. The dialog is named ReportFileDialog.

#include <QString>

class QWidget;

// The file chosen, with the suffix .pdf added when none was typed; empty when
// the dialog was cancelled. Remembers the folder of the chosen file.
QString ChooseReportFile(QWidget* parent);
