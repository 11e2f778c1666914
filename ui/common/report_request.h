// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `wingloads --report OUT.pdf [DATAFILE]` asks for, as the command line
// gives it: read by the program, carried out by the work windows' module.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "ui/common/display_choice.h"

struct ReportRequest {
    QString output;         // the PDF file to write
    QStringList dataFiles;  // at most one; none: the standard data file
    // The same names as the bytes given, by which the files are opened and
    // written (a name that is not UTF-8 survives only so).
    std::string outputBytes;
    std::vector<std::string> dataFileBytes;
    DisplayChoiceOverride display;  // the report's language and units
};
