// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// wingloads --report OUT.pdf [DATAFILE]: the calculation report of a data file
// (by default the standard one in the current directory) written as a PDF
// file, for scripts and batch work: no window opens and no display is needed.
// The exit status is 0, or 1 with the failure's text on standard error, as
// wingloads-cli does.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

struct ReportRequest {
    QString output;         // the PDF file to write
    QStringList dataFiles;  // at most one; none: the standard data file
    // The same names as the bytes given, by which the files are opened and
    // written (a name that is not UTF-8 survives only so).
    std::string outputBytes;
    std::vector<std::string> dataFileBytes;
};

// Loads the data file, computes, writes the report; returns the exit status.
int RunReportCommand(int& argc, char** argv, const ReportRequest& request);
