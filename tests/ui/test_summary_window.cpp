// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Сводные эпюры": the four contributions to the resultant shear
// force or moment and the resultant on one chart, each drawn with its sign in
// the resultant's formula and named in the legend; the switch between shear
// forces and moments; the read-out of all five at a station; zoom; the CSV
// and clipboard tables; reached from the diagram menu. With
// WINGLOADS_SCREENSHOT_DIR set, the window is saved there.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <qcustomplot.h>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "modal_script.h"
#include "ui/chart_tools/chart_tools.h"
#include "ui/work/diagram_menu.h"
#include "ui/windows/summary_window.h"

namespace {

struct Expected {
    const char* legend;
    const char* symbol;
    const char* unit;
    const Distribution* values;  // the stored distribution
    double sign;
};

void SendMouseMove(QWidget* widget, QPointF pos) {
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Wheel(QWidget* widget, QPointF pos, int steps) {
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestSummaryWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<WingModel> model_ = std::make_unique<WingModel>();

    std::vector<Expected> Shear() const {
        const WingModel& m = *model_;
        return {{"QA: аэродинамические силы", "QA", "Т", &m.AeroShear, 1},
                {"-QK: вес крыла", "-QK", "Т", &m.WingWeightShear, -1},
                {"-QB: вес баков", "-QB", "Т", &m.TankShear, -1},
                {"-QG: вес агрегатов", "-QG", "Т", &m.ComponentShear[0], -1},
                {"Q: результирующая", "Q", "Т", &m.TotalShear, 1}};
    }
    std::vector<Expected> Moment() const {
        const WingModel& m = *model_;
        return {{"MA: аэродинамические силы", "MA", "Т*м", &m.AeroMoment, 1},
                {"-MK: вес крыла", "-MK", "Т*м", &m.WingWeightMoment, -1},
                {"-MB: вес баков", "-MB", "Т*м", &m.TankMoment, -1},
                {"-MG: вес агрегатов", "-MG", "Т*м", &m.ComponentMoment[0], -1},
                {"M: результирующий", "M", "Т*м", &m.TotalMoment, 1}};
    }

    // The five curves hold the signed values at every station, in order, and
    // the legend names them.
    static void CheckCurves(const SummaryWindow& window, const WingModel& model, const std::vector<Expected>& expected) {
        QCOMPARE(window.chart()->legend->itemCount(), 5);
        for (int i = 0; i < 5; ++i) {
            const QCPGraph& curve = *window.curve(i);
            QCOMPARE(curve.name(), QString::fromUtf8(expected[i].legend));
            QVERIFY(window.chart()->legend->hasItemWithPlottable(&curve));
            QCOMPARE(curve.dataCount(), StationCount);
            for (int k = 0; k < StationCount; ++k) {
                QCOMPARE(curve.data()->at(k)->key, model.StationZ[k]);
                QCOMPARE(curve.data()->at(k)->value, expected[i].sign * (*expected[i].values)[k]);
            }
        }
    }

private slots:
    void initTestCase() {
        SetDefaultInputs(*model_);
        RunComputation(*model_);
    }

    void showsShearForcesThenMoments() {
        SummaryWindow window(*model_);
        QCOMPARE(window.objectName(), QStringLiteral("TSummary"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Сводные эпюры"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* shear = window.findChild<QRadioButton*>(QStringLiteral("ShearChoice"));
        auto* moment = window.findChild<QRadioButton*>(QStringLiteral("MomentChoice"));
        QVERIFY(shear && moment);
        QCOMPARE(shear->text(), QStringLiteral("Перерезывающие силы"));
        QCOMPARE(moment->text(), QStringLiteral("Моменты"));
        QVERIFY(shear->isChecked());
        auto* axisCaption = window.chart()->findChild<QCPTextElement*>(QStringLiteral("Title2"));
        QVERIFY(axisCaption);
        QCOMPARE(axisCaption->text(), QStringLiteral("Q, Т"));
        CheckCurves(window, *model_, Shear());

        QTest::mouseClick(moment, Qt::LeftButton);
        QCOMPARE(window.shown(), 1);
        QCOMPARE(axisCaption->text(), QStringLiteral("M, Т*м"));
        CheckCurves(window, *model_, Moment());

        // Shown again after a new computation, it draws the model anew.
        window.hide();
        WingModel changed = *model_;
        changed.WingWeight = 6;
        RunComputation(changed);
        SummaryWindow again(changed);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.curve(1)->data()->at(0)->value, -changed.WingWeightShear[0]);
        QVERIFY(changed.WingWeightShear[0] != model_->WingWeightShear[0]);
    }

    // All five values at the station under the mouse, each with its sign,
    // symbol and unit; the zoom as in the diagram windows.
    void readoutAndZoom() {
        SummaryWindow window(*model_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCustomPlot* chart = window.chart();
        const int k = 250;
        SendMouseMove(chart, QPointF(chart->xAxis->coordToPixel(model_->StationZ[k]), chart->axisRect()->center().y()));
        QString expected = QString::asprintf("k %d  Z %.3f (%.2f м)", k, model_->StationZ[k], model_->StationZ[k] * 37 / 2);
        for (const Expected& e : Shear())
            expected += QString::asprintf("\n%s %.4f %s", e.symbol, e.sign * (*e.values)[k], e.unit);
        QCOMPARE(window.tools().readout().Text(), expected);

        const QPointF at(chart->xAxis->coordToPixel(0.8), chart->axisRect()->center().y());
        Wheel(chart, at, 5);
        const QCPRange keys = chart->xAxis->range();
        QVERIFY(keys.size() < 0.5 && keys.contains(0.8));
        // The value axis spans every value in view, and little more.
        double low = 0, high = 0;
        bool any = false;
        for (int i = 0; i < 5; ++i)
            for (const QCPGraphData& p : *window.curve(i)->data())
                if (keys.contains(p.key)) {
                    low = any ? std::min(low, p.value) : p.value;
                    high = any ? std::max(high, p.value) : p.value;
                    any = true;
                }
        const QCPRange values = chart->yAxis->range();
        QVERIFY(values.lower <= low && values.upper >= high);
        QVERIFY(values.size() <= 1.2 * (high - low));
        SendMouseMove(chart, at);
        QVERIFY(window.tools().readout().IsShown());
    }

    // The table of the five curves, with their signs, read back bit for bit;
    // the clipboard holds the same with tabs.
    void tables() {
        SummaryWindow window(*model_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(QStringLiteral("summary.csv"));
        window.tools().exporter().Write(csv, ExportFormat::Csv);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), StationCount + 1);
        QCOMPARE(lines.front(),
                 QStringLiteral("k,Z,\"Z, м\",\"QA, Т\",\"-QK, Т\",\"-QB, Т\",\"-QG, Т\",\"Q, Т\""));
        const std::vector<Expected> expected = Shear();
        QStringList tabbed = {QStringLiteral("k\tZ\tZ, м\tQA, Т\t-QK, Т\t-QB, Т\t-QG, Т\tQ, Т")};
        for (int k = 0; k < StationCount; ++k) {
            const QStringList cells = lines[k + 1].split(u',');
            QCOMPARE(cells.size(), 8);
            QCOMPARE(cells[1].toDouble(), k / 1000.0);
            for (int i = 0; i < 5; ++i) QCOMPARE(cells[3 + i].toDouble(), expected[i].sign * (*expected[i].values)[k]);
            tabbed << cells.join(u'\t');
        }

        QVERIFY(window.tools().exporter().Copy());
        QCOMPARE(QApplication::clipboard()->text(), tabbed.join(u'\n') + u'\n');
    }

    // The diagram menu opens it; closing it returns to the menu.
    void reachedFromTheMenu() {
        DiagramMenu menu(*model_);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        bool drawn = false;
        ModalScript script;
        script.Then("TSummary", [&](QWidget& w) {
            drawn = static_cast<SummaryWindow&>(w).curve(4)->dataCount() == StationCount;
            const QString screenshots = qEnvironmentVariable("WINGLOADS_SCREENSHOT_DIR");
            if (!screenshots.isEmpty()) {
                auto& window = static_cast<SummaryWindow&>(w);
                QCustomPlot* chart = window.chart();
                SendMouseMove(chart, QPointF(chart->xAxis->coordToPixel(0.3), chart->axisRect()->center().y()));
                w.grab().save(QDir(screenshots).filePath(QStringLiteral("summary_window.png")));
            }
            w.close();
        });
        script.Start();
        QTest::mouseClick(menu.findChild<QPushButton*>(QStringLiteral("SummaryButton")), Qt::LeftButton);
        QVERIFY2(script.Done(), qPrintable(script.Errors()));
        QVERIFY(drawn);
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestSummaryWindow)
#include "test_summary_window.moc"
