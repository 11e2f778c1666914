#include <QCommandLineParser>
#include <QCoreApplication>

#include "project_info.h"
#include "ui/application.h"

namespace {

// Answers --help and --version on standard output and ends the process, and
// ends it with a message on standard error for an option it does not know.
// This runs before the windowing system is opened, so that these answers
// need no display.
void AnswerCommandLine(int argc, char** argv) {
    QCoreApplication commandLine(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wingloads"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(WingLoadsVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Расчет нагрузок крыла: the design loads on an aircraft wing."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(commandLine);
}

}  // namespace

int main(int argc, char** argv) {
    AnswerCommandLine(argc, argv);
    return RunApplication(argc, argv);
}
