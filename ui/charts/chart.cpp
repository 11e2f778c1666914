// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/chart.h"

Chart::Chart(QWidget* parent) : QCustomPlot(parent) { setPlottingHint(QCP::phCacheLabels, false); }

void Chart::hideEvent(QHideEvent* event) {
    QCustomPlot::hideEvent(event);
    if (event->spontaneous()) return;  // minimised, not closed
    // Released once the replots already queued for the chart have run, so
    // that none of them makes the buffers again. The layers hold their
    // buffers by weak pointer: they go with the list.
    QMetaObject::invokeMethod(this, [this] {
        if (!isVisible()) mPaintBuffers.clear();
    }, Qt::QueuedConnection);
}

void Chart::showEvent(QShowEvent* event) {
    QCustomPlot::showEvent(event);
    // replot() makes the buffers again and draws into them before the
    // window is painted.
    if (mPaintBuffers.isEmpty()) replot();
}
