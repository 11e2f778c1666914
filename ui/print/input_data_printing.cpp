// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringList>

#include "output/input_report.h"
#include "ui/print/input_data_printing.h"
#include "ui/print/print_job.h"
#include "ui/print/text_device.h"

void PrintInputData(const WingModel& model) {
    QStringList lines;
    for (const std::string& line : InputReportLines(model)) lines << QString::fromStdString(line);
    const DefaultPrinter printer = DefaultPrinter::Open();
    printer.Print(TextDeviceJob(QStringLiteral("Исходные данные"), lines, printer.page().resolution));
}
