// Every window that draws a chart gives back its native window when it is
// closed, keeps it while it is only minimised, and gets a new one when it is
// opened again.

#include <QPointer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/diagram_table.h"
#include "ui/windows/cases_window.h"
#include "ui/windows/diagram_window.h"
#include "ui/windows/summary_window.h"
#include "ui/windows/wing_layout_window.h"

using WindowMaker = std::function<std::unique_ptr<QWidget>(const WingModel&)>;
Q_DECLARE_METATYPE(WindowMaker)

class TestNativeWindowRelease : public QObject {
    Q_OBJECT
    WingModel model_;

private slots:
    void initTestCase() {
        SetDefaultInputs(model_);
        RunComputation(model_);
    }

    void closedWindowHasNoNativeWindow_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("diagram") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            return std::make_unique<DiagramWindow>(Diagrams[0], model);
        });
        QTest::newRow("layout") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            return std::make_unique<WingLayoutWindow>(model);
        });
        QTest::newRow("summary") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            return std::make_unique<SummaryWindow>(model);
        });
        QTest::newRow("load cases") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            return std::make_unique<CasesWindow>(model);
        });
    }
    void closedWindowHasNoNativeWindow() {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window = make(model_);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QPointer<QWindow> first = window->windowHandle();
        QVERIFY(first);

        // Minimised by the window system: a spontaneous hide keeps it.
        QHideEvent minimised;
        QCoreApplication::sendSpontaneousEvent(window.get(), &minimised);
        QCoreApplication::processEvents();
        QVERIFY(window->testAttribute(Qt::WA_WState_Created));
        QVERIFY(first);

        window->close();
        QTRY_VERIFY(!window->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!window->windowHandle());
        QVERIFY(first.isNull());

        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->testAttribute(Qt::WA_WState_Created));
        QVERIFY(window->windowHandle());

        // Closed and at once reopened: the release queued at the close finds
        // the window shown and leaves it alone.
        window->close();
        window->show();
        QCoreApplication::processEvents();
        QVERIFY(window->testAttribute(Qt::WA_WState_Created));
        QVERIFY(window->windowHandle());
    }
};

QTEST_MAIN(TestNativeWindowRelease)
#include "test_native_window_release.moc"
