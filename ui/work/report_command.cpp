// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/work/report_command.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <memory>

#include "compute/stages.h"
#include "input/data_file.h"
#include "model/failure.h"
#include "output/atomic_file.h"
#include "ui/print/print_job.h"
#include "ui/report/report_document.h"

namespace {

// The report written as SaveReport writes it, to the file named by the
// bytes given on the command line.
void WriteReport(const WingModel& model, const ReportSource& source, const std::string& path) {
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    RenderJobToDevice(ReportJob(model, source, PageSetup()), PageSetup(), buffer);
    WriteFileAtomically(path, std::string_view(document.constData(), static_cast<std::size_t>(document.size())));
}

}  // namespace

int RunReportCommand(int& argc, char** argv, const ReportRequest& request) {
    if (request.dataFiles.size() > 1) {
        SetTextLanguage(RunDisplayChoice(request.display).language);
        std::fprintf(stderr, "wingloads: only one data file may be given\n%s\n",
                     Translate("CommandLine", "см. wingloads --help"));
        return 1;
    }
    const std::string dataFile = request.dataFileBytes.empty() ? std::string(DataFileName) : request.dataFileBytes[0];
    // The report is drawn offscreen: it needs no display, and its pages come
    // out the same wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplyDisplayChoice(application, RunDisplayChoice(request.display));

    try {
        auto model = std::make_unique<WingModel>();
        if (const std::string warning = LoadDataFile(*model, dataFile); !warning.empty())
            std::fprintf(stderr, "warning: %s\n", warning.c_str());
        RunComputation(*model);
        WriteReport(*model,
                    ReportSource{QFileInfo(QFile::decodeName(dataFile.c_str())).absoluteFilePath(),
                                 QDateTime::currentDateTime()},
                    request.outputBytes);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", FailureMessage(e).c_str());
        return 1;
    }
}
