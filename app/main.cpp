// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

#include "app/argument_bytes.h"
#include "app/report_command.h"
#include "project_info.h"
#include "ui/shell/application.h"

namespace {

// What the command line asks for: the report of --report, or the desktop
// program with the data file to open at start, if any.
struct CommandLine {
    std::optional<ReportRequest> report;
    QString dataFile;
    QString refusal;  // why the command line cannot be followed; empty when it can
};

// Answers --help and --version on standard output and ends the process, and
// ends it with a message on standard error for an option it does not know.
// This runs before the windowing system is opened, so that these answers
// need no display.
CommandLine ReadCommandLine(int argc, char** argv) {
    QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wingloads"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(WingLoadsVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Расчет нагрузок крыла: the design loads on an aircraft wing."));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QStringLiteral("Write the calculation report of the data file to <OUT.pdf> without opening a "
                       "window, and exit."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(report);
    parser.addPositionalArgument(
        QStringLiteral("DATAFILE"),
        QStringLiteral("The data file to open at start, as \"Открыть файл данных…\" does; with --report, "
                       "the data file of the report, by default \" Файл_данных.txt\" in the current "
                       "directory."),
        QStringLiteral("[DATAFILE]"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    CommandLine result;
    if (!parser.parse(commandLine.arguments())) {
        result.refusal = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) parser.showHelp();
    if (parser.isSet(version)) parser.showVersion();
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(report)) {
        ArgumentBytes bytes = ReadArgumentBytes(argc, argv);
        // Should the two readings ever disagree, the parser's names count.
        if (!bytes.report || bytes.files.size() != static_cast<std::size_t>(files.size())) {
            bytes.report = QFile::encodeName(parser.value(report)).toStdString();
            bytes.files.clear();
            for (const QString& file : files) bytes.files.push_back(QFile::encodeName(file).toStdString());
        }
        result.report = ReportRequest{parser.value(report), files, *bytes.report, bytes.files};
    } else if (files.size() > 1) {
        result.refusal = QStringLiteral("only one data file may be given");
    } else {
        result.dataFile = files.value(0);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine commandLine = ReadCommandLine(argc, argv);
    if (!commandLine.refusal.isEmpty()) {
        // The program's name, what is wrong, and where to look.
        std::fprintf(stderr, "wingloads: %s\nсм. wingloads --help\n", qPrintable(commandLine.refusal));
        return 1;
    }
    if (commandLine.report) return RunReportCommand(argc, argv, *commandLine.report);
    return RunApplication(argc, argv, {}, commandLine.dataFile);
}
