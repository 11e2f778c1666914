// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Огибающая полёта": built from the dialogs' wing and the
// aircraft data it shows each mass's curves and the corner table of the
// core; "Добавить случаи" puts the design cases, named by the core, into the
// load-cases window and its envelope; refused data reach the error box and
// build nothing; the data go to a file and come back. With
// WINGLOADS_SCREENSHOT_DIR set, the diagram is saved there as a PNG picture.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <qcustomplot.h>

#include "cases/flight_cases.h"
#include "cases/flight_parameters_text.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "ui/chart_tools/chart_tools.h"
#include "ui/common/error_box.h"
#include "ui/windows/cases_window.h"
#include "ui/windows/flight_envelope_window.h"

namespace {

FlightParameters Transport() {
    FlightParameters p;
    p.regulation = Regulation::CS25;
    p.clMax = 1.6;
    p.clMin = -0.8;
    p.vc = 120;
    p.vd = 160;
    p.altitude = 3000;
    return p;
}

}  // namespace

class TestFlightEnvelopeWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void showsTheCurvesAndCornersOfTheCore();
    void addCasesPutsThemIntoTheList();
    void refusedDataGoToTheErrorBox_data();
    void refusedDataGoToTheErrorBox();
    void dataSavedAndOpenedAgain();

private:
    FlightEnvelopeWindow& Window() { return cases_->Flight(); }
    QLineEdit* Field(const char* name) { return Window().findChild<QLineEdit*>(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
    QStringList errors_;
    std::unique_ptr<WingModel> dialogs_;
    std::unique_ptr<CasesWindow> cases_;
};

void TestFlightEnvelopeWindow::initTestCase() {
    QVERIFY(dir_.isValid());
    QStandardPaths::setTestModeEnabled(true);
    SetFailureSinkForTests([this](const QString&, const QString& text) { errors_ << text; });
}

void TestFlightEnvelopeWindow::init() {
    errors_.clear();
    dialogs_ = std::make_unique<WingModel>();
    SetDefaultInputs(*dialogs_);
    RunComputation(*dialogs_);
    cases_ = std::make_unique<CasesWindow>(*dialogs_);
    Window().SetParameters(Transport());
}

void TestFlightEnvelopeWindow::showsTheCurvesAndCornersOfTheCore() {
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QTest::mouseClick(Window().findChild<QPushButton*>(QStringLiteral("BuildButton")), Qt::LeftButton);
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    QVERIFY(Window().Current().has_value());

    const FlightEnvelope expected = BuildFlightEnvelope(Transport(), *dialogs_);
    QVERIFY(expected.masses.size() >= 1);
    // Every mass: its manoeuvre limit, both stall lines and its gust lines,
    // point for point as the core gives them.
    std::size_t curves = 0;
    for (const VnDiagram& d : expected.diagrams) curves += 3 + d.gustLines.size();
    QCustomPlot* chart = Window().chart();
    int curveCount = 0;
    for (int i = 0; i < chart->plottableCount(); ++i)
        if (auto* c = qobject_cast<QCPCurve*>(chart->plottable(i))) {
            ++curveCount;
            QVERIFY(c->dataCount() >= 2);
        }
    QCOMPARE(static_cast<std::size_t>(curveCount), curves);
    auto* first = qobject_cast<QCPCurve*>(chart->plottable(0));
    const VnCurve& limit = expected.diagrams[0].manoeuvreLimit;
    QCOMPARE(first->dataCount(), static_cast<int>(limit.size()));
    QCOMPARE(first->data()->at(0)->key, limit.front().v);
    QCOMPARE(first->data()->at(0)->value, limit.front().n);
    // The masses differ in colour.
    if (expected.masses.size() > 1) {
        QColor seen = first->pen().color();
        bool other = false;
        for (int i = 0; i < chart->plottableCount(); ++i)
            other = other || chart->plottable(i)->pen().color() != seen;
        QVERIFY(other);
    }
    // The x axis is the speed, the whole diagram in view.
    double vMax = 0;
    for (const VnDiagram& d : expected.diagrams)
        for (const VnPoint& p : d.manoeuvreLimit) vMax = std::max(vMax, p.v);
    QVERIFY(chart->xAxis->range().upper >= vMax);
    QCOMPARE(chart->xAxis->label(), QStringLiteral("V, м/с"));

    // The corners: labelled on the chart and listed in the table.
    const std::vector<FlightCornerRow> rows = FlightCornerTable(expected);
    QCOMPARE(chart->itemCount(), static_cast<int>(rows.size()));
    auto* table = Window().findChild<QTableWidget*>(QStringLiteral("CornerTable"));
    QCOMPARE(table->rowCount(), static_cast<int>(rows.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const FlightCornerRow& row = rows[static_cast<std::size_t>(r)];
        QCOMPARE(table->item(r, 0)->text(), QString::fromStdString(expected.masses[row.mass].name));
        QCOMPARE(table->item(r, 1)->text(), QString::fromStdString(row.corner.label));
        QCOMPARE(table->item(r, 3)->text().toDouble(), std::round(row.corner.v * 10) / 10);
        auto* label = qobject_cast<QCPItemText*>(chart->item(r));
        QVERIFY(label->text().startsWith(QString::fromStdString(row.corner.label) + QLatin1Char(':')));
    }

    // The diagram's numbers go out through the one table writer.
    const QString csv = dir_.filePath(QStringLiteral("vn.csv"));
    Window().tools().exporter().Write(csv, ExportFormat::Csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral("Масса,\"Масса, т\",Точка")));
    QVERIFY(text.contains(QString::fromStdString(FlightDesignCases(expected, *dialogs_).front().loadCase.name)));
    const QString xlsx = dir_.filePath(QStringLiteral("vn.xlsx"));
    Window().tools().exporter().Write(xlsx, ExportFormat::Xlsx);
    QVERIFY(QFileInfo(xlsx).size() > 0);
}

void TestFlightEnvelopeWindow::addCasesPutsThemIntoTheList() {
    const FlightEnvelope expected = BuildFlightEnvelope(Transport(), *dialogs_);
    const std::vector<FlightDesignCase> design = FlightDesignCases(expected, *dialogs_);
    QCOMPARE(design.size(), 2 * expected.masses.size());

    Window().AddCases();
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    QCOMPARE(cases_->Cases().size(), design.size());
    for (std::size_t i = 0; i < design.size(); ++i) {
        QCOMPARE(QString::fromStdString(cases_->Cases()[i].name), QString::fromStdString(design[i].loadCase.name));
        QVERIFY(cases_->Cases()[i].computed);
    }
    // The window names them too, as the list does.
    const QString shown = Window().findChild<QLabel*>(QStringLiteral("DesignCases"))->text();
    for (const FlightDesignCase& c : design) QVERIFY(shown.contains(QString::fromStdString(c.loadCase.name)));
    QVERIFY(QString::fromStdString(design.front().loadCase.name).startsWith(QStringLiteral("Манёвр n = ")) ||
            QString::fromStdString(design.front().loadCase.name).startsWith(QStringLiteral("Порыв n = ")));
    QCOMPARE(cases_->CurrentEnvelope().caseCount, static_cast<int>(design.size()));

    if (const QByteArray shots = qgetenv("WINGLOADS_SCREENSHOT_DIR"); !shots.isEmpty()) {
        Window().resize(1280, 760);
        Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window()));
        QVERIFY(Window().grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("flight_envelope.png"))));
    }
}

void TestFlightEnvelopeWindow::refusedDataGoToTheErrorBox_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("V_D = V_C") << "VdEdit" << "120" << QString::fromUtf8(FlightParameterRefusal);
    QTest::newRow("V_D below V_C") << "VdEdit" << "100" << QString::fromUtf8(FlightParameterRefusal);
    QTest::newRow("CL_max empty") << "ClMaxEdit" << "" << QString();
    QTest::newRow("CL_min positive") << "ClMinEdit" << "0.5" << QString::fromUtf8(FlightParameterRefusal);
    QTest::newRow("altitude above 11 km") << "AltitudeEdit" << "12000" << QString::fromUtf8(FlightParameterRefusal);
    QTest::newRow("V_C not a number") << "VcEdit" << "сто" << QStringLiteral("Invalid numeric input");
}

void TestFlightEnvelopeWindow::refusedDataGoToTheErrorBox() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, error);
    Field(field.toLatin1().constData())->setText(value);
    QVERIFY(!Window().Build());
    QCOMPARE(errors_.size(), 1);
    if (!error.isEmpty()) QVERIFY2(errors_.front().startsWith(error), qPrintable(errors_.front()));
    QVERIFY(!Window().Current().has_value());
    // Nothing reaches the list either.
    Window().AddCases();
    QVERIFY(cases_->Cases().empty());
}

void TestFlightEnvelopeWindow::dataSavedAndOpenedAgain() {
    FlightParameters p = Transport();
    p.regulation = Regulation::CS23;
    p.category = Category::Utility;
    p.liftSlope = 4.75;
    p.altitude = 1234.5;
    Window().SetParameters(p);
    const QString path = dir_.filePath(QStringLiteral("полёт.txt"));
    Window().SaveParameters(path);
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));

    CasesWindow other(*dialogs_);
    other.Flight().OpenParameters(path);
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    const FlightParameters back = other.Flight().Parameters();
    QCOMPARE(FlightParametersText(back), FlightParametersText(p));
    QCOMPARE(other.Flight().findChild<QLineEdit*>(QStringLiteral("LiftSlopeEdit"))->text(), QStringLiteral("4.75"));

    // A file that is not one leaves the fields as they were.
    const QString broken = dir_.filePath(QStringLiteral("broken.txt"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("vc=abc\n");
    file.close();
    other.Flight().OpenParameters(broken);
    QCOMPARE(errors_.size(), 1);
    QCOMPARE(FlightParametersText(other.Flight().Parameters()), FlightParametersText(p));
}

QTEST_MAIN(TestFlightEnvelopeWindow)
#include "test_flight_envelope_window.moc"
