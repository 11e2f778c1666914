// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/chart.h"

namespace {

// An axis keeps its tick labels' pictures in its painter, a protected
// member; a class derived from QCPAxis may name it.
struct AxisPainterAccess : QCPAxis {
    static QCPAxisPainterPrivate& Of(QCPAxis& axis) { return *(axis.*(&AxisPainterAccess::mAxisPainter)); }
};

}  // namespace

void Chart::hideEvent(QHideEvent* event) {
    QCustomPlot::hideEvent(event);
    if (event->spontaneous()) return;  // minimised, not closed
    // Released once the replots already queued for the chart have run, so
    // that none of them makes the buffers again. The layers hold their
    // buffers by weak pointer: they go with the list.
    QMetaObject::invokeMethod(this, [this] {
        if (isVisible()) return;
        mPaintBuffers.clear();
        for (QCPAxisRect* rect : axisRects())
            for (QCPAxis* axis : rect->axes()) AxisPainterAccess::Of(*axis).clearCache();
    }, Qt::QueuedConnection);
}

void Chart::showEvent(QShowEvent* event) {
    QCustomPlot::showEvent(event);
    // replot() makes the buffers again and draws into them before the
    // window is painted.
    if (mPaintBuffers.isEmpty()) replot();
}
