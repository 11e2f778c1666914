#include <QStringList>

#include "output/input_report.h"
#include "ui/input_data_printing.h"
#include "ui/print_job.h"
#include "ui/text_device.h"

void PrintInputData(const WingModel& model) {
    QStringList lines;
    for (const std::string& line : InputReportLines(model)) lines << QString::fromStdString(line);
    const DefaultPrinter printer = DefaultPrinter::Open();
    printer.Print(TextDeviceJob(QStringLiteral("Исходные данные"), lines, printer.page().resolution));
}
