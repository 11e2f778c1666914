/*
 * Keeps a chart's horizontal view within its full range and fits the vertical axis to the graph
 * values in view. Changes of the horizontal range reach KeepInside, which corrects the range and
 * then calls FitValueAxis; its own correction comes back through the same signal and is stopped by
 * adjusting_. A double-click or Home runs ShowAll and then queues a replot, since ShowAll only
 * sets ranges.
 */
#include "ui/chart_zoom.h"

#include <QKeyEvent>

HorizontalZoom::HorizontalZoom(QCustomPlot& chart, QCPRange full)
    : QObject(&chart), chart_(chart), full_(full) {
    chart.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    chart.axisRect()->setRangeDrag(Qt::Horizontal);
    chart.axisRect()->setRangeZoom(Qt::Horizontal);
    chart.setFocusPolicy(Qt::StrongFocus);  // for the Home key
    chart.installEventFilter(this);
    connect(chart.xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [this](const QCPRange& range) { KeepInside(range); });
    connect(&chart, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent*) {
        ShowAll();
        chart_.replot(QCustomPlot::rpQueuedReplot);
    });
}

void HorizontalZoom::ShowAll() {
    chart_.xAxis->setRange(full_);
    // Needed even when the range was already full: no signal is emitted then, though the data may
    // have changed.
    FitValueAxis();
}

void HorizontalZoom::FitValueAxis() {
    const QCPRange keys = chart_.xAxis->range();
    bool any = false;
    QCPRange values;
    for (int i = 0; i < chart_.graphCount(); ++i) {
        bool found = false;
        const QCPRange r = chart_.graph(i)->getValueRange(found, QCP::sdBoth, keys);
        if (!found) continue;
        if (any)
            values.expand(r);
        else
            values = r;
        any = true;
    }
    if (!any) return;
    // A little room above and below, so that the thick lines are drawn whole.
    const double margin = values.size() > 0 ? 0.05 * values.size() : std::max(1.0, std::abs(values.lower));
    chart_.yAxis->setRange(values.lower - margin, values.upper + margin);
}

void HorizontalZoom::KeepInside(const QCPRange& range) {
    if (adjusting_) return;
    adjusting_ = true;
    QCPRange kept = range;
    if (kept.size() >= full_.size()) {
        kept = full_;
    } else if (kept.lower < full_.lower) {
        // Only the position changes, not the width: with a full range of 0 to 1, a drag to -0.2 to
        // 0.3 becomes 0 to 0.5.
        kept = QCPRange(full_.lower, full_.lower + range.size());
    } else if (kept.upper > full_.upper) {
        kept = QCPRange(full_.upper - range.size(), full_.upper);
    }
    if (kept != range) chart_.xAxis->setRange(kept);
    FitValueAxis();
    adjusting_ = false;
}

bool HorizontalZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &chart_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Home) {
        ShowAll();
        chart_.replot(QCustomPlot::rpQueuedReplot);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
