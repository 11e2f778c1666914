// SPDX-License-Identifier: GPL-3.0-or-later
// The start window reaches its work windows through the module the program
// loads. A module that cannot be loaded (missing, or a library that is not
// the module) is reported in the error box, naming the file and the reason,
// by each way beyond the start window, and nothing else happens: no window
// opens, and a data file is not read into the model. (The module loaded for
// real is exercised by the program's own runs: test_report's `--report`,
// and the installation tests, from the build and from the installed tree.)

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "model/wing_model.h"
#include "ui/common/data_file_in_use.h"
#include "ui/common/error_box.h"
#include "ui/shell/start_window.h"
#include "ui/shell/work_module_loader.h"

class TestWorkModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unloadableModuleIsReportedAndNothingOpens_data();
    void unloadableModuleIsReportedAndNothingOpens();

private:
    QStringList errors_;
};

void TestWorkModule::init() {
    errors_.clear();
    SetFailureSinkForTests([this](const QString&, const QString& text) { errors_ << text; });
}

void TestWorkModule::cleanup() {
    SetFailureSinkForTests(nullptr);
    SetWorkModuleFileForTests(QString());
}

void TestWorkModule::unloadableModuleIsReportedAndNothingOpens_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("what");  // what could not be loaded
    QTest::newRow("missing") << QDir::temp().filePath(QStringLiteral("no-such-folder/wingloads-work.so"))
                             << QStringLiteral("модуль");
    // A real library, loaded, that lacks the module's entry.
    QTest::newRow("not the module") << QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                                           QStringLiteral("/libQt6Test.so.6")
                                    << QStringLiteral("точку входа модуля");
}

void TestWorkModule::unloadableModuleIsReportedAndNothingOpens() {
    QFETCH(QString, file);
    QFETCH(QString, what);
    SetWorkModuleFileForTests(file);
    auto model = std::make_unique<WingModel>();
    StartWindow start(*model, &LoadedWorkWindows);
    start.show();
    QVERIFY(QTest::qWaitForWindowExposed(&start));
    const QString expected = QStringLiteral("Не удалось загрузить %1 окон расчета %2 (").arg(what, file);

    // "Ввод в диалоговом режиме", "Расчетные случаи…", and a data file opened
    // (as "Ввод из файла данных" and the command line open one): each tries
    // again, and each reports.
    const QString dataFile = QFINDTESTDATA("../../examples/default-wing.txt");
    QVERIFY(!dataFile.isEmpty());
    for (const char* button : {"Button1", "CasesButton"}) {
        auto* push = start.findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(push);
        push->click();
    }
    start.OpenDataFile(dataFile);

    QCOMPARE(errors_.size(), 3);
    for (const QString& error : std::as_const(errors_)) QVERIFY2(error.startsWith(expected), qPrintable(error));
    QVERIFY(!QApplication::activeModalWidget());
    const QList<QDialog*> dialogs = start.findChildren<QDialog*>();
    QVERIFY2(dialogs.isEmpty(), "a window was made without its module");
    QCOMPARE(model->Span, 0.0);
    QCOMPARE(model->TakeoffWeight, 0.0);
    QVERIFY(DataFileInUse::Instance().path().isEmpty());
}

QTEST_MAIN(TestWorkModule)
#include "test_work_module.moc"
