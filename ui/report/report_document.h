// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation report: one PDF document that files a computation whole.
//  - A title page: "Расчет нагрузок крыла", the date and time, the data file
//    the inputs came from, the results at the root (Q, M, PK2, PA2) and the
//    contents.
//  - The input data with their units, on as many pages as they take.
//  - The wing layout with its key, on a landscape page.
//  - The twenty diagrams, in the order of the diagram table, two to a
//    portrait page, each with its eleven-line listing beside it.
// Every page has "стр. N из M" in its footer. The diagrams and the layout are
// drawn from the model, offscreen, with the windows' own chart settings,
// whether or not a window has been built; no window is touched.

#include <QString>

#include "ui/print/print_job.h"
#include "ui/report/report_pages.h"

struct WingModel;

// The report as one job, composed for the paper of `page`.
PrintJob ReportJob(const WingModel& model, const ReportSource& source, const PageSetup& page);

// Writes the report as a PDF file on A4, whole or not at all: `path` is
// replaced only by the complete document. Throws Failure naming the file.
void SaveReport(const WingModel& model, const ReportSource& source, const QString& path);

// Prints the report on the default printer, composed for its paper, as one
// job. Throws Failure when the printer cannot print it.
void PrintReport(const WingModel& model, const ReportSource& source);
