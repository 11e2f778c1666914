// SPDX-License-Identifier: GPL-3.0-or-later
// On a small screen (1600 by 1200 pixels at a scale factor of 2.5, 640 by 480
// for the windows), the diagram menu opens no larger than the screen's free
// area, and every button can still be reached; the diagram, summary and
// layout windows fit on the screen too.

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/work/diagram_menu.h"
#include "ui/windows/diagram_window.h"
#include "ui/windows/summary_window.h"
#include "ui/windows/wing_layout_window.h"

namespace {

// The window with its frame, inside the screen's free area.
bool OnScreen(const QWidget& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

}  // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<WingModel> model_ = std::make_unique<WingModel>();

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(640, 480));
        SetDefaultInputs(*model_);
        RunComputation(*model_);
    }

    void menuFitsAndEveryButtonIsReachable() {
        DiagramMenu menu(*model_);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY2(OnScreen(menu), qPrintable(QStringLiteral("%1x%2").arg(menu.width()).arg(menu.height())));
        auto* page = menu.findChild<QScrollArea*>(QStringLiteral("MenuPage"));
        QVERIFY(page);
        const auto buttons = menu.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 27);  // with the normalising, hidden while the lift balances
        for (QPushButton* button : buttons) {
            if (!button->isVisibleTo(&menu)) continue;
            page->ensureWidgetVisible(button, 0, 0);
            const QRect inViewport(button->mapTo(page->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(page->viewport()->rect().contains(inViewport), qPrintable(button->objectName()));
        }
    }

    void windowsFit() {
        DiagramWindow diagram(*FindDiagram("TForm3"), *model_);
        SummaryWindow summary(*model_);
        WingLayoutWindow layout(*model_);
        layout.BuildWingLayout();
        for (QWidget* window : std::initializer_list<QWidget*>{&diagram, &summary, &layout}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY2(OnScreen(*window), qPrintable(window->objectName()));
            window->hide();
        }
    }
};

int main(int argc, char** argv) {
    // A screen of its own for this test: 1600 by 1200 device pixels at 2.5.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1600, "height": 1200,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    qputenv("QT_SCREEN_SCALE_FACTORS", "2.5");
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
