// SPDX-License-Identifier: GPL-3.0-or-later
// Every window that draws a chart gives back its native window when it is
// closed, with the backing store that holds its pixels, keeps both while it
// is only minimised, and gets new ones, showing the same picture, when it is
// opened again.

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

// Makes the window with its chart drawn from the model, as a user sees it
// after its first use.
using WindowMaker = std::function<std::unique_ptr<QWidget>(const WingModel&)>;
Q_DECLARE_METATYPE(WindowMaker)

class TestNativeWindowRelease : public QObject {
    Q_OBJECT
    WingModel model_;

    // The window system's window behind the widget (QWidget::destroy keeps
    // the QWindow object and destroys what the platform made for it).
    static const QPlatformWindow* NativeWindow(const QWidget& window) {
        if (!window.testAttribute(Qt::WA_WState_Created) || !window.windowHandle()) return nullptr;
        return window.windowHandle()->handle();
    }

private slots:
    void initTestCase() {
        SetDefaultInputs(model_);
        RunComputation(model_);
    }

    void closedWindowHasNoNativeWindow_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("diagram") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<DiagramWindow>(Diagrams[0], model);
            window->BuildDiagram();
            return window;
        });
        QTest::newRow("layout") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            return std::make_unique<WingLayoutWindow>(model);  // builds itself when shown
        });
        QTest::newRow("summary") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<SummaryWindow>(model);
            window->Show(1);
            return window;
        });
        QTest::newRow("load cases") << WindowMaker([](const WingModel& model) -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<CasesWindow>(model);
            window->AddCurrentInputs();
            return window;
        });
    }
    void closedWindowHasNoNativeWindow() {
        QFETCH(WindowMaker, make);
        const std::unique_ptr<QWidget> window = make(model_);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        const QImage shown = window->grab().toImage();
        const QPlatformWindow* first = NativeWindow(*window);
        QVERIFY(first);

        // Minimised: the window is still the user's and keeps its native window.
        window->showMinimized();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(window->isMinimized());
        QCOMPARE(NativeWindow(*window), first);
        QVERIFY(window->backingStore());
        window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(NativeWindow(*window), first);

        window->close();
        QTRY_VERIFY(!window->testAttribute(Qt::WA_WState_Created));
        QVERIFY(!window->windowHandle() || !window->windowHandle()->handle());
        // Its pixels too: the backing store, as large as the window, goes.
        QTRY_VERIFY(!window->backingStore());

        // Reopened: a new native window, the same curves, listing and fields.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(NativeWindow(*window));
        QVERIFY(window->backingStore());
        QCoreApplication::processEvents();
        QCOMPARE(window->grab().toImage(), shown);

        // Closed and at once reopened: the release queued at the close finds
        // the window shown and leaves it alone, native window and pixels.
        window->close();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        QVERIFY(NativeWindow(*window));
        QVERIFY(window->backingStore());
        QCOMPARE(window->grab().toImage(), shown);
    }
};

QTEST_MAIN(TestNativeWindowRelease)
#include "test_native_window_release.moc"
