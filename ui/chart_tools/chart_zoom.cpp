// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools/chart_zoom.h"

#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>
#include <cmath>

namespace {

// The closest view: a two-hundredth of the full range, five stations of the span.
constexpr double SmallestShare = 1.0 / 200;

// The default fit: every graph's values in the keys, with 5 % to spare so
// that thick lines are drawn whole.
void FitToGraphs(QCustomPlot& chart, const QCPRange& keys) {
    bool any = false;
    QCPRange values;
    for (int i = 0; i < chart.graphCount(); ++i) {
        bool found = false;
        const QCPRange r = chart.graph(i)->getValueRange(found, QCP::sdBoth, keys);
        if (!found) continue;
        // A default range is 0 to 0, and expanding it would pull zero into every fit, so the first
        // range found replaces it.
        if (any)
            values.expand(r);
        else
            values = r;
        any = true;
    }
    // With no points in view the vertical axis keeps its range.
    if (!any) return;
    // Values from 2 to 12 get a margin of 0.5, so the axis runs from 1.5 to 12.5. A flat line has
    // no height to take a share of: at 40 it gets 0 to 80, at 0 it gets -1 to 1.
    const double margin = values.size() > 0 ? 0.05 * values.size() : std::max(1.0, std::abs(values.lower));
    chart.yAxis->setRange(values.lower - margin, values.upper + margin);
}

}  // namespace

HorizontalZoom::HorizontalZoom(QCustomPlot& chart, QCPRange full)
    : QObject(&chart), chart_(chart), full_(full) {
    chart.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    chart.axisRect()->setRangeDrag(Qt::Horizontal);
    chart.axisRect()->setRangeZoom(Qt::Horizontal);
    chart.setFocusPolicy(Qt::StrongFocus);  // for the Home key
    // The step is read only here, so the axis must have its fixed ticker before this object is
    // made; with another kind of ticker it stays 0 and FitTickStep leaves the axis alone.
    if (const auto fixed = chart.xAxis->ticker().dynamicCast<QCPAxisTickerFixed>()) fullTickStep_ = fixed->tickStep();
    chart.installEventFilter(this);
    connect(chart.xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) { KeepInside(range); });
    connect(&chart, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) { ShowAllAndRedraw(); });
}

void HorizontalZoom::AnswerHomeInWindow(QWidget& window) {
    auto* home = new QShortcut(QKeySequence(Qt::Key_Home), &window, nullptr, nullptr, Qt::WindowShortcut);
    connect(home, &QShortcut::activated, this, &HorizontalZoom::ShowAllAndRedraw);
}

void HorizontalZoom::SetValueAxisFit(std::function<void(const QCPRange& keys)> fit) { fit_ = std::move(fit); }

void HorizontalZoom::ShowAll() {
    chart_.xAxis->setRange(full_);
    // Both fits are repeated here because setting an unchanged range emits no signal, yet the data
    // may be new.
    FitTickStep();
    FitValueAxis();
}

void HorizontalZoom::ShowAllAndRedraw() {
    ShowAll();
    chart_.replot(QCustomPlot::rpQueuedReplot);
}

void HorizontalZoom::FitValueAxis() {
    const QCPRange keys = chart_.xAxis->range();
    if (fit_)
        fit_(keys);
    else
        FitToGraphs(chart_, keys);
}

void HorizontalZoom::KeepInside(const QCPRange& range) {
    // The setRange below emits rangeChanged and leads back here; the flag ends that inner call, so
    // the fits run once, on the corrected range.
    if (adjusting_) return;
    adjusting_ = true;
    QCPRange kept = range;
    const double smallest = SmallestShare * full_.size();
    if (kept.size() >= full_.size()) {
        kept = full_;
    } else {
        // With a full range of 0 to 1 the smallest width is 0.005, so 0.500 to 0.502 becomes
        // 0.4985 to 0.5035. Widening comes before the shift because it can push the view past an
        // end.
        if (kept.size() < smallest) {
            const double centre = kept.center();
            kept = QCPRange(centre - smallest / 2, centre + smallest / 2);
        }
        // The view is moved whole, keeping its width: 0.9 to 1.1 becomes 0.8 to 1.0. Being
        // narrower than the full range, it cannot then stick out at the other end.
        if (kept.lower < full_.lower)
            kept += full_.lower - kept.lower;
        else if (kept.upper > full_.upper)
            kept -= kept.upper - full_.upper;
    }
    if (kept != range) chart_.xAxis->setRange(kept);
    FitTickStep();
    FitValueAxis();
    adjusting_ = false;
}

void HorizontalZoom::FitTickStep() {
    const auto fixed = chart_.xAxis->ticker().dynamicCast<QCPAxisTickerFixed>();
    if (!fixed || fullTickStep_ <= 0) return;
    // The full view's step, or the largest of its tenths, fifths and halves
    // (and theirs) that leaves at least four labels in view.
    constexpr double Shares[] = {1, 0.5, 0.2};
    const double size = chart_.xAxis->range().size();
    double step = fullTickStep_;
    // The steps tried only get smaller, so the first that fits is the largest. With a full step of
    // 0.1 and a view 0.03 wide the limit is 0.0075: 0.1, 0.05, 0.02 and 0.01 are too large, 0.005
    // is taken.
    for (double decade = 1; step > size / 4 && decade > 1e-6; decade /= 10)
        for (double share : Shares)
            if ((step = fullTickStep_ * decade * share) <= size / 4) break;
    fixed->setTickStep(IsZoomed() ? step : fullTickStep_);
}

bool HorizontalZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &chart_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
        ShowAllAndRedraw();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

HorizontalZoom::FullView::FullView(HorizontalZoom& zoom)
    : zoom_(zoom), keys_(zoom.chart_.xAxis->range()), values_(zoom.chart_.yAxis->range()) {
    zoom_.ShowAll();
}

HorizontalZoom::FullView::~FullView() {
    // The horizontal range goes first: changing it runs KeepInside, which refits the tick step and
    // the vertical axis, and would overwrite saved values restored before it.
    zoom_.chart_.xAxis->setRange(keys_);
    zoom_.chart_.yAxis->setRange(values_);
}

#include "moc_chart_zoom.cpp"
