#include "ui/diagram_window.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

#include "input/listing_line.h"
#include "ui/chart_printing.h"
#include "ui/chart_style.h"
#include "ui/error_box.h"

namespace {

constexpr int ChartHeight = 305;

// The diagram's curve. The vertical axis ends a little below the top of the
// plotting area, so the 3-pixel line of a maximum lying at the axis end is
// drawn whole in that strip instead of being cut in half. An automatic axis
// gets the same allowance at its minimum; an axis fixed at 0 still cuts the
// curve at 0, so nothing is drawn below it.
class DiagramCurve : public QCPGraph {
public:
    DiagramCurve(QCPAxis* x, QCPAxis* y, bool cutAtBottom)
        : QCPGraph(x, y), cutAtBottom_(cutAtBottom) {}

protected:
    QRect clipRect() const override {
        return QCPGraph::clipRect().adjusted(0, -LineAllowance, 0,
                                             cutAtBottom_ ? 0 : LineAllowance);
    }

private:
    static constexpr int LineAllowance = 2;
    bool cutAtBottom_;
};
constexpr int ButtonTop = 315;

}  // namespace

DiagramWindow::DiagramWindow(const Diagram& diagram, const WingModel& model, QWidget* parent)
    : QDialog(parent), diagram_(diagram), model_(model) {
    setObjectName(QString::fromLatin1(diagram.window));
    setWindowTitle(QString::fromUtf8(diagram.caption));
    resize(790, 377);
    move(0, 107);

    const DiagramLook& look = diagram.look;
    // The listing takes its width from the right; the chart gets the rest.
    const int memoWidth = look.listingWidth;
    const int chartWidth = 790 - 28 - memoWidth;

    chart_ = new QCustomPlot(this);
    chart_->setObjectName(QString::fromLatin1(look.chartName));
    chart_->setGeometry(0, 0, chartWidth, ChartHeight);
    SetUpChart();

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(chartWidth + 8, 0, memoWidth, ChartHeight);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A narrow face, so that a listing line fits the narrower 145-pixel
    // listing beside a wide chart too.
    QFont listingFont(QStringLiteral("DejaVu Sans Condensed"));
    listingFont.setStyleHint(QFont::SansSerif);
    listingFont.setPixelSize(11);
    memo_->setFont(listingFont);
    // Most windows start with an empty listing; two keep the text box's own
    // name until their first build.
    if (*look.initialListing) memo_->setPlainText(QString::fromUtf8(look.initialListing));

    auto* build = new QPushButton(QString::fromUtf8(look.buildCaption), this);
    build->setObjectName(QStringLiteral("Button1"));
    build->setGeometry(chartWidth / 2 - 150, ButtonTop, 100, 27);
    build->setAutoDefault(false);
    connect(build, &QPushButton::clicked, this, &DiagramWindow::Button1Click);

    auto* print = new QPushButton(QStringLiteral("Печать"), this);
    print->setObjectName(QStringLiteral("Button2"));
    print->setGeometry(chartWidth / 2 + 50, ButtonTop, 100, 27);
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &DiagramWindow::Button2Click);
}

void DiagramWindow::SetUpChart() {
    QCustomPlot& chart = *chart_;
    const DiagramLook& look = diagram_.look;
    ApplyPlainChartFrame(chart);

    // Rows: title line 1, title line 2 (the vertical axis caption), the
    // plotting area, the footer "Z" (the horizontal axis caption).
    InsertTextRow(chart, 0, QString::fromUtf8(diagram_.title1), ChartFont(look.titlePixels),
                  Qt::black, Qt::AlignLeft, "Title1");
    InsertTextRow(chart, 1, QString::fromUtf8(diagram_.title2), ChartFont(look.titlePixels),
                  Qt::black, Qt::AlignLeft, "Title2");
    InsertTextRow(chart, 3, QStringLiteral("Z"), ChartFont(look.footerPixels, false, true),
                  Qt::black, Qt::AlignRight, "Foot");

    // Horizontal axis: the relative span 0..1, labelled every 0.1.
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(0.1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    chart.xAxis->setTicker(ticker);
    chart.xAxis->setRange(0.0, 1.0);
    if (look.minorTickRgb) chart.xAxis->setSubTickPen(QPen(QColor::fromRgb(*look.minorTickRgb)));
    chart.yAxis->setRange(0.0, 1.0);

    series_ = new DiagramCurve(chart.xAxis, chart.yAxis, diagram_.axisFromZero);
    series_->setObjectName(QStringLiteral("Series1"));
    series_->setPen(QPen(QBrush(Qt::black), 3.0));
    series_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
    // Stairs: from each point horizontally to the next point's x, then
    // vertically to its value (the level of a step is its left point).
    series_->setLineStyle(look.stairs ? QCPGraph::lsStepLeft : QCPGraph::lsLine);

    // A top margin follows the chart's height, so it is set at every resize.
    if (look.topMarginPercent > 0) chart.installEventFilter(this);
}

bool DiagramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_ && event->type() == QEvent::Resize) {
        const double share = diagram_.look.topMarginPercent / 100.0;
        const int top = static_cast<int>(std::lround(share * chart_->height()));
        chart_->plotLayout()->setMargins(QMargins(0, top, 0, 0));
    }
    return QDialog::eventFilter(watched, event);
}

void DiagramWindow::FitValueAxis(const QVector<double>& values) {
    QCPAxis& axis = *chart_->yAxis;
    if (diagram_.axisFromZero) {
        // Minimum fixed at 0, maximum the largest value. A curve that lies
        // wholly at or below 0 leaves nothing to fit; the axis then shows 0..1.
        double top = 0.0;
        for (double v : values)
            if (std::isfinite(v)) top = std::max(top, v);
        axis.setRange(0.0, top > 0.0 ? top : 1.0);
    } else {
        // Fully automatic: the range of the values, negative ones included.
        series_->rescaleValueAxis(false, false);
    }
}

void DiagramWindow::Button1Click() {
    // The build has no failure of its own; the one error path still stands
    // between it and the event loop.
    RunAction([this] {
        const Distribution& z = model_.StationZ;
        const Distribution& y = diagram_.values(model_);

        QVector<double> keys(z.begin(), z.end());
        QVector<double> values(y.begin(), y.end());
        // StationZ rises strictly from root to tip, so the points are already
        // in ascending x; one bulk replace keeps them in that order, 1001 of them.
        series_->data()->clear();
        series_->setData(keys, values, true);
        FitValueAxis(values);

        QStringList lines;
        for (const std::string& line : ListingLines(z, diagram_.label, y))
            lines << QString::fromStdString(line);
        memo_->setPlainText(lines.join(QLatin1Char('\n')));

        chart_->replot();
    });
}

void DiagramWindow::Button2Click() {
    RunAction([this] { PrintDiagramChart(*chart_, diagram_); });
}
