// SPDX-License-Identifier: GPL-3.0-or-later
// `wingloads DATAFILE` as main() runs it: RunApplication opens the data file
// as soon as the message loop runs, as "Открыть файл данных…" opens one, so
// the dialogs follow filled from the file and the start window names it. The
// command line itself refuses a second data file without opening a window.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "input/data_file.h"
#include "output/data_file_write.h"
#include "input/default_inputs.h"
#include "model/wing_model.h"
#include "tests/ui/modal_script.h"
#include "ui/shell/application.h"
#include "ui/work/start_work_windows.h"
#include "ui/common/data_file_in_use.h"
#include "ui/common/error_box.h"

class TestStartWithDataFile : public QObject {
    Q_OBJECT
public:
    TestStartWithDataFile(QWidget& start, const QString& file, const QStringList& errors)
        : start_(start), file_(file), errors_(errors) {}

private slots:
    void dialogsFollowFilledFromTheFile();
    void secondDataFileIsRefused();
    void unknownOptionNamesTheProgramAndTheHelp();

private:
    QWidget& start_;
    QString file_;
    const QStringList& errors_;
};

void TestStartWithDataFile::dialogsFollowFilledFromTheFile() {
    QStringList seen;
    ModalScript script;
    script.Then("TNagr", [&](QWidget& w) {
        seen << TextOf(w, "Edit120") << TextOf(w, "Edit122");
        w.close();
    });
    script.Start();
    // The file is opened from the message loop, once this test lets it run.
    QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty() && !QApplication::activeModalWidget(), 15000);
    QVERIFY2(script.Done(), qPrintable(script.Errors()));
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    QCOMPARE(seen, (QStringList{"5.5", "40"}));
    QCOMPARE(DataFileInUse::Instance().path(), file_);
    auto* line = start_.findChild<QLabel*>(QStringLiteral("DataFileLabel"));
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->toolTip(), file_);
    QVERIFY(start_.isVisible());
}

// An option the program does not know: its name, Qt's words for the error
// and the hint where to look, before any window is opened.
void TestStartWithDataFile::unknownOptionNamesTheProgramAndTheHelp() {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WINGLOADS_APP), {QStringLiteral("--bogus")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.startsWith("wingloads: "), err.constData());
    QVERIFY2(err.contains("bogus"), err.constData());
    QVERIFY2(err.endsWith("\nсм. wingloads --help\n"), err.constData());
}

void TestStartWithDataFile::secondDataFileIsRefused() {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(WINGLOADS_APP), {file_, file_});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(), QByteArray("wingloads: only one data file may be given\nсм. wingloads --help\n"));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 2;
    WingModel wing;
    SetDefaultInputs(wing);
    wing.RootChord = 5.5;
    wing.Span = 40;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("крыло.txt"));
    SaveDataFile(wing, QFile::encodeName(file).toStdString());

    QStringList errors;
    SetFailureSinkForTests([&errors](const QString&, const QString& text) { errors << text; });
    int failures = 1;
    RunApplication(
        argc, argv, &NewWorkWindows,
        [&](QWidget& start) {
            TestStartWithDataFile test(start, file, errors);
            failures = QTest::qExec(&test);
            QTimer::singleShot(0, &start, &QWidget::close);
        },
        file);
    return failures;
}

#include "test_start_with_data_file.moc"
