// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/chart_drawing.h"

#include <qcustomplot.h>

void DrawChart(QCPPainter& painter, QCustomPlot& chart, const QRectF& target, const QSize& layoutSize) {
    if (layoutSize.isEmpty() || target.isEmpty()) return;
    // Vector output; hairlines (pen width 0) become one chart pixel wide and
    // are scaled with the chart, so they stay visible on paper.
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / layoutSize.width(), target.height() / layoutSize.height());
    chart.toPainter(&painter, layoutSize.width(), layoutSize.height());
    painter.restore();
}
