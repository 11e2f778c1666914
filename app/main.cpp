#include <QCommandLineParser>
#include <QCoreApplication>
#include <optional>

#include "app/report_command.h"
#include "project_info.h"
#include "ui/application.h"

namespace {

// Answers --help and --version on standard output and ends the process, and
// ends it with a message on standard error for an option it does not know.
// This runs before the windowing system is opened, so that these answers
// need no display. Returns the report that --report asks for, if any.
std::optional<ReportRequest> ReadCommandLine(int argc, char** argv) {
    QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wingloads"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(WingLoadsVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Расчет нагрузок крыла: the design loads on an aircraft wing."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Write the calculation report of the data file to <OUT.pdf> without opening a "
                       "window, and exit."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(report);
    parser.addPositionalArgument(
        QStringLiteral("DATAFILE"),
        QStringLiteral("The data file of --report; by default \" Файл_данных.txt\" in the current directory."),
        QStringLiteral("[DATAFILE]"));
    parser.process(commandLine);
    if (!parser.isSet(report)) return std::nullopt;
    return ReportRequest{parser.value(report), parser.positionalArguments()};
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<ReportRequest> report = ReadCommandLine(argc, argv))
        return RunReportCommand(argc, argv, *report);
    return RunApplication(argc, argv);
}
