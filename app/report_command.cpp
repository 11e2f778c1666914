#include "app/report_command.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <memory>

#include "compute/stages.h"
#include "input/data_file.h"
#include "model/failure.h"
#include "ui/report/report_document.h"

int RunReportCommand(int& argc, char** argv, const ReportRequest& request) {
    if (request.dataFiles.size() > 1) {
        std::fprintf(stderr, "only one data file may be given\n");
        return 1;
    }
    const QString dataFile = request.dataFiles.value(0, QString::fromUtf8(DataFileName));
    // The report is drawn offscreen: it needs no display, and its pages come
    // out the same wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    try {
        auto model = std::make_unique<WingModel>();
        LoadDataFile(*model, QFile::encodeName(dataFile).toStdString());
        RunComputation(*model);
        SaveReport(*model, ReportSource{QFileInfo(dataFile).absoluteFilePath(), QDateTime::currentDateTime()},
                   request.output);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", FailureMessage(e).c_str());
        return 1;
    }
}
