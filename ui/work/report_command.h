// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// wingloads --report OUT.pdf [DATAFILE]: the calculation report of a data file
// (by default the standard one in the current directory) written as a PDF
// file, for scripts and batch work: no window opens and no display is needed.
// The exit status is 0, or 1 with the failure's text on standard error, as
// wingloads-cli does.

#include "ui/common/report_request.h"

// Loads the data file, computes, writes the report; returns the exit status.
int RunReportCommand(int& argc, char** argv, const ReportRequest& request);
