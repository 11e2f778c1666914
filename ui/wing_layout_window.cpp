#include "ui/wing_layout_window.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

#include "compute/wing_layout.h"
#include "ui/centered_dialog.h"
#include "ui/chart.h"
#include "ui/chart_export_actions.h"
#include "ui/chart_printing.h"
#include "ui/chart_style.h"
#include "ui/error_box.h"
#include "ui/layout_key.h"

namespace {

// How one series is drawn. Every point of a series has the series' colour.
struct SeriesLook {
    QColor color;
    Qt::PenStyle pen;  // Qt::NoPen: points only
    double width;
};

const QColor Green(0, 128, 0);
const QColor Yellow(255, 255, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Purple(128, 0, 128);
const QColor Black(0, 0, 0);

// The window at its first showing, 799 by 554 pixels: the chart 793 by 441 at
// the top, the legend's rows under it, the buttons at the bottom.
constexpr QSize ChartSize(793, 441);
constexpr QPoint AxisCaptionAt(720, 56);  // "Zусл", in the chart's pixels
constexpr int HeadingHeight = 19;
constexpr int LegendLineHeight = 15;
constexpr int ButtonHeight = 27;
constexpr int ButtonWidth = 100;
constexpr QMargins WindowMargins(3, 0, 3, 9);
// Below this the drawing's lines run into each other.
constexpr QSize SmallestChart(400, 200);

SeriesLook LookOf(int number) {
    switch (number) {
        case 1: return {Green, Qt::DashDotLine, 1};    // quarter-chord line
        case 2: return {Black, Qt::SolidLine, 3};      // root chord, leading edge, tip chord
        case 3: return {Yellow, Qt::DashDotLine, 1};   // fuel centres of gravity
        case 4: return {Black, Qt::SolidLine, 3};      // trailing edge
        case 5: return {Red, Qt::DashDotLine, 1};      // centres of pressure
        case 6: return {Blue, Qt::DashDotLine, 1};     // centres of stiffness
        case 7: return {Purple, Qt::DashDotLine, 1};   // wing centres of gravity
        case 22:
        case 23: return {Black, Qt::DashLine, 1};      // spar axes
        default:
            if (number >= 8 && number <= 15) return {Purple, Qt::SolidLine, 3};  // tanks
            return {Black, Qt::NoPen, 0};  // 16..20: component centres of gravity
    }
}

// Which part of the layout each series 1..23 shows (21, the arrow, has none).
std::array<const LayoutSeries*, 24> SeriesSources(const WingLayout& layout) {
    std::array<const LayoutSeries*, 24> sources{};
    sources[1] = &layout.quarterChordLine;
    sources[2] = &layout.outline;
    sources[3] = &layout.fuelCgLine;
    sources[4] = &layout.trailingEdge;
    sources[5] = &layout.pressureCentreLine;
    sources[6] = &layout.stiffnessCentreLine;
    sources[7] = &layout.wingCgLine;
    for (int i = 0; i < MaxTanks; ++i) {
        sources[8 + 2 * i] = &layout.tanks[i].sides;
        sources[9 + 2 * i] = &layout.tanks[i].rearWall;
    }
    for (int i = 0; i < MaxComponents; ++i) sources[16 + i] = &layout.components[i];
    sources[22] = &layout.frontSparAxis;
    sources[23] = &layout.rearSparAxis;
    return sources;
}

// A line series keeps its points in ascending x, points of equal x in the
// order they were added, and joins them in that order. The curve joins by its
// parameter t, so the points get t = 0, 1, ... after a stable sort on x.
void SetSeriesPoints(QCPCurve& curve, LayoutSeries points) {
    std::stable_sort(points.begin(), points.end(),
                     [](const LayoutPoint& a, const LayoutPoint& b) { return a.x < b.x; });
    QVector<double> t, keys, values;
    for (const LayoutPoint& p : points) {
        t << t.size();
        keys << p.x;
        values << p.y;
    }
    curve.setData(t, keys, values, true);
}

}  // namespace

WingLayoutWindow::WingLayoutWindow(const WingModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("TForm24"));
    setWindowTitle(QStringLiteral("Компоновка крыла"));
    resize(799, 554);
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(799 / 2, 554 / 2));
    }

    chart_ = new Chart(this);
    chart_->setObjectName(QStringLiteral("Chart1"));
    chart_->resize(ChartSize);
    chart_->setMinimumSize(SmallestChart);
    SetUpChart();

    // The legend lines are long; a narrow face keeps each on one line within
    // the window's width.
    QFont legendFont(QStringLiteral("DejaVu Sans Condensed"));
    legendFont.setStyleHint(QFont::SansSerif);
    legendFont.setPixelSize(11);
    auto addLabel = [&](const char* name, const QString& text, int height) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(legendFont);
        label->setFixedHeight(height);
        // On a screen narrower than the legend's lines the window may be
        // narrower too; the lines are then cut at its edge.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        label->setMinimumWidth(0);
        return label;
    };
    QLabel* heading = addLabel("Label2", QStringLiteral("Обозначения:"), HeadingHeight);
    QFont headingFont = legendFont;
    headingFont.setPixelSize(13);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel* third = addLabel("Label3", QStringLiteral("Желтая пунктирная линия - линия центров тяжести топлива;  Зеленая - линия четвертей хорд;  Красная - линия центров давления;  Синяя - линия      "), LegendLineHeight);
    QLabel* fourth = addLabel("Label4", QStringLiteral("центров жесткости;  Бордовая - линия центров тяжести.    Черными точками обозначены центры тяжести агрегатов.   Топливные баки обозна-"), LegendLineHeight);
    QLabel* fifth = addLabel("Label5", QStringLiteral("чены бордовыми линиями."), LegendLineHeight);
    QLabel* sixth = addLabel("Label6", QStringLiteral("Черные пунктирные линиии - оси лонжеронов, которые являются  стенками баков."), LegendLineHeight);

    auto addButton = [&](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumWidth(ButtonWidth);
        button->setFixedHeight(ButtonHeight);
        button->setAutoDefault(false);
        return button;
    };
    QPushButton* print = addButton(QStringLiteral("Печать"), "Button1");
    print->setShortcut(QKeySequence::Print);
    print->setToolTip(QStringLiteral("Печать (Ctrl+P)"));
    connect(print, &QPushButton::clicked, this, &WingLayoutWindow::Button1Click);
    QPushButton* save = addButton(QStringLiteral("Сохранить…"), "Button2");
    save->setToolTip(QStringLiteral("Сохранить компоновку с обозначениями в файл PDF, SVG или PNG (Ctrl+S)"));
    QPushButton* close = addButton(QStringLiteral("&Close"), "BitBtn1");
    close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // Closing only hides the window; it keeps its drawing.
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    // The chart takes the extra room; the legend and the buttons stay under
    // it. When a print has fixed the chart's height, the room goes between
    // the chart and the legend.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(WindowMargins);
    column->setSpacing(0);
    column->addWidget(chart_, 1);
    column->addStretch(0);
    column->addSpacing(5);
    column->addWidget(heading);
    auto* legend = new QVBoxLayout;
    legend->setContentsMargins(1, 0, 0, 0);
    legend->setSpacing(0);
    legend->addWidget(third);
    legend->addWidget(fourth);
    auto* lastLine = new QHBoxLayout;
    lastLine->setSpacing(12);
    lastLine->addWidget(fifth);
    lastLine->addWidget(sixth);
    lastLine->addStretch(1);
    legend->addLayout(lastLine);
    column->addLayout(legend);
    column->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(100);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(save);
    buttons->addWidget(close);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // Exported, the layout carries its key under the drawing: the chart is
    // laid out that much higher, so that the drawing keeps its height.
    ChartExportSource source;
    source.title = [] { return QStringLiteral("Компоновка крыла"); };
    source.fileName = source.title;
    source.prepare = [](QCustomPlot& chart) {
        auto key = std::make_shared<ScopedLayoutKey>(chart);
        const QSize size(chart.width(), chart.height() + key->height());
        return PreparedDrawing{key, size};
    };
    exporter_ = new ChartExporter(*this, *chart_, QStringLiteral("layout-exports"), std::move(source));
    connect(save, &QPushButton::clicked, exporter_, &ChartExporter::Save);
}

void WingLayoutWindow::SetUpChart() {
    QCustomPlot& chart = *chart_;
    ApplyPlainChartFrame(chart);
    InsertTextRow(chart, 0, QStringLiteral("КОМПОНОВКА КРЫЛА "), ChartFont(16, true), Blue,
                  Qt::AlignHCenter, "Title");
    InsertTextRow(chart, 2, QStringLiteral("z"), ChartFont(11, false, true), Black,
                  Qt::AlignRight, "Foot");

    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(0.1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    chart.xAxis->setTicker(ticker);
    chart.xAxis->setRange(-0.01, 1.01);
    chart.yAxis->setVisible(false);

    for (int number = 1; number <= 23; ++number) {
        if (number == 21) continue;
        auto* curve = new QCPCurve(chart.xAxis, chart.yAxis);
        curve->setObjectName(QStringLiteral("Series%1").arg(number));
        const SeriesLook look = LookOf(number);
        if (look.pen == Qt::NoPen) {
            curve->setLineStyle(QCPCurve::lsNone);
            curve->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssDisc, look.color, look.color, 6));
        } else {
            curve->setPen(QPen(QBrush(look.color), look.width, look.pen));
            curve->setScatterStyle(
                QCPScatterStyle(QCPScatterStyle::ssSquare, look.color, look.color, 2));
        }
        series_[number] = curve;
    }

    arrow_ = new QCPItemLine(&chart);
    arrow_->setObjectName(QStringLiteral("Series21"));
    arrow_->setPen(QPen(Black, 1));
    arrow_->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 8));
    arrow_->setVisible(false);

    axisCaption_ = new QCPItemText(&chart);
    axisCaption_->setObjectName(QStringLiteral("Label1"));
    axisCaption_->position->setType(QCPItemPosition::ptAbsolute);
    axisCaption_->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    axisCaption_->position->setCoords(AxisCaptionAt);
    axisCaption_->setClipToAxisRect(false);
    axisCaption_->setText(QStringLiteral("Zусл"));
    // The caption stays near the arrow's head when the chart is wider or
    // narrower than at first: its place keeps its share of the width.
    chart.installEventFilter(this);
}

bool WingLayoutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_ && event->type() == QEvent::Resize) {
        const double share = static_cast<double>(AxisCaptionAt.x()) / ChartSize.width();
        axisCaption_->position->setCoords(std::round(share * chart_->width()), AxisCaptionAt.y());
    }
    return QDialog::eventFilter(watched, event);
}

void WingLayoutWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) KeepOnScreen(*this);
    QDialog::showEvent(event);
}

void WingLayoutWindow::resizeEvent(QResizeEvent* event) {
    // A print fixes the chart's height, and the chart keeps it; once the
    // window itself is made larger or smaller, the chart takes its room
    // again.
    if (!printing_ && chart_->minimumHeight() == chart_->maximumHeight() && event->oldSize().isValid() &&
        event->oldSize() != event->size()) {
        chart_->setMinimumHeight(SmallestChart.height());
        chart_->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    QDialog::resizeEvent(event);
}

QCPCurve* WingLayoutWindow::series(int number) const {
    return number >= 1 && number <= 23 ? series_[number] : nullptr;
}

void WingLayoutWindow::BuildWingLayout() {
    WingLayout layout;
    try {
        ComputeWingLayout(model_, layout);
    } catch (...) {
        // The drawing keeps what was computed before the fault, incomplete
        // until the next successful build.
        ShowLayout(layout);
        throw;
    }
    ShowLayout(layout);
    FitVerticalAxis();
    chart_->replot();
}

void WingLayoutWindow::ShowLayout(const WingLayout& layout) {
    const std::array<const LayoutSeries*, 24> sources = SeriesSources(layout);
    for (int number = 1; number <= 23; ++number)
        if (series_[number]) SetSeriesPoints(*series_[number], *sources[number]);

    const LayoutSeries& axis = layout.referenceAxis;
    arrow_->setVisible(axis.size() == 2);
    if (axis.size() == 2) {
        arrow_->start->setCoords(axis[0].x, axis[0].y);
        arrow_->end->setCoords(axis[1].x, axis[1].y);
    }
}

void WingLayoutWindow::FitVerticalAxis() {
    // The hidden vertical axis spans every point of every series and the
    // arrow, with 5 % to spare above and below so that the 3-pixel outline,
    // the markers and the arrow are not cut at the edges.
    bool any = false;
    double low = 0, high = 0;
    auto include = [&](double y) {
        if (!std::isfinite(y)) return;
        low = any ? std::min(low, y) : y;
        high = any ? std::max(high, y) : y;
        any = true;
    };
    for (QCPCurve* curve : series_)
        if (curve)
            for (const QCPCurveData& point : *curve->data()) include(point.value);
    if (arrow_->visible()) {
        include(arrow_->start->coords().y());
        include(arrow_->end->coords().y());
    }
    if (!any) return;
    const double spare = high > low ? 0.05 * (high - low) : 1.0;
    chart_->yAxis->setRange(low - spare, high + spare);
}

void WingLayoutWindow::Button1Click() {
    printing_ = true;
    RunAction([this] { PrintWingLayoutChart(*chart_); });
    printing_ = false;
}
