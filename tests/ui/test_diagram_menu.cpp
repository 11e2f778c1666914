// The diagram menu's lift balance line: under the buttons, shown whole,
// refreshed from the model at every showing, and marked (warning colour and
// an explanatory tooltip) only while the lift departs from n·f·G/2 by more
// than 1 %. With WINGLOADS_SCREENSHOT_DIR set, the menu with the line of the
// defaults and with a marked line is also saved there as PNG pictures.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/wing_model.h"
#include "ui/diagram_menu.h"

namespace {

bool SaveScreenshot(QWidget& window, const char* name) {
    const QString screenshots = qEnvironmentVariable("WINGLOADS_SCREENSHOT_DIR");
    return screenshots.isEmpty() || window.grab().save(QDir(screenshots).filePath(QString::fromLatin1(name)));
}

}  // namespace

class TestDiagramMenu : public QObject {
    Q_OBJECT

private slots:
    void liftBalanceLineFollowsTheModel();
};

void TestDiagramMenu::liftBalanceLineFollowsTheModel() {
    auto model = std::make_unique<WingModel>();
    SetDefaultInputs(*model);
    RunComputation(*model);
    DiagramMenu menu(*model);
    menu.EnableReport();  // as after the third dialog's computation
    const QColor normal = menu.palette().color(QPalette::WindowText);

    // Shows the menu as the third dialog's OK does and gives its line.
    auto show = [&]() -> QLabel* {
        menu.show();
        if (!QTest::qWaitForWindowExposed(&menu)) return nullptr;
        return menu.findChild<QLabel*>(QStringLiteral("Label1"));
    };

    QLabel* line = show();
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->text(),
             QStringLiteral("Подъёмная сила полукрыла QA(0) = 85.137 Т; n·f·G/2 = 85.500 Т (\u22120.42 %)"));
    QCOMPARE(line->palette().color(QPalette::WindowText), normal);
    QVERIFY(line->toolTip().isEmpty());
    // Under every button, inside the menu, whose size stays as designed, and shown whole.
    QCOMPARE(menu.size(), QSize(764, 562));
    const auto buttons = menu.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 25);  // 22, "Отчёт…", "Печать отчёта" and the load cases
    for (QPushButton* button : buttons)
        QVERIFY2(button->geometry().bottom() < line->geometry().top(), qPrintable(button->objectName()));
    QVERIFY(menu.rect().contains(line->geometry()));
    QVERIFY(line->sizeHint().width() <= line->width());
    QVERIFY(line->sizeHint().height() <= line->height());
    QVERIFY(SaveScreenshot(menu, "TForm4-lift-balance.png"));
    menu.hide();

    // A constant circulation of 1 without sweep: 2.5 % of the lift is missing.
    model->SweepAngle = 0;
    for (int k : ReferenceStation) model->Circulation[k] = 1;
    model->Circulation[StationCount - 1] = 0;
    InterpolateCirculation(*model);
    RunComputation(*model);
    line = show();
    QVERIFY(line);
    QCOMPARE(line->text(),
             QStringLiteral("Подъёмная сила полукрыла QA(0) = 83.363 Т; n·f·G/2 = 85.500 Т (\u22122.50 %)"));
    QVERIFY(line->palette().color(QPalette::WindowText) != normal);
    QVERIFY2(line->toolTip().contains(QStringLiteral("интеграл")) && line->toolTip().contains(QStringLiteral("0.9750")),
             qPrintable(line->toolTip()));
    QVERIFY(SaveScreenshot(menu, "TForm4-lift-balance-marked.png"));
    menu.hide();

    // Back within 1 %: the mark goes with it.
    SetDefaultInputs(*model);
    RunComputation(*model);
    line = show();
    QVERIFY(line);
    QVERIFY(line->text().endsWith(QStringLiteral("(\u22120.42 %)")));
    QCOMPARE(line->palette().color(QPalette::WindowText), normal);
    QVERIFY(line->toolTip().isEmpty());
}

QTEST_MAIN(TestDiagramMenu)
#include "test_diagram_menu.moc"
