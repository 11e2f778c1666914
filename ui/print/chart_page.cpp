// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/chart_page.h"

#include <QPdfWriter>
#include <qcustomplot.h>

#include "ui/charts/chart_drawing.h"

PrintJob ChartPageJob(QCustomPlot& chart, const QString& title, QPageLayout::Orientation orientation,
                      const QMargins& margins, QSize layoutSize) {
    PrintJob job;
    job.title = title;
    job.orientation = orientation;
    // The page is drawn in the chart's own screen pixels, so the chart's fonts,
    // given in points, keep their size relative to the chart when it is
    // stretched onto the page.
    job.drawingResolution = chart.logicalDpiY() > 0 ? chart.logicalDpiY() : 96;
    job.paint = [&chart, margins, layoutSize](QPdfWriter& device) {
        QCPPainter painter;
        BeginJobPainter(painter, device);
        const QMargins& m = margins;
        const qreal pageWidth = device.width();
        const qreal pageHeight = device.height();
        const QRectF target(QPointF(pageWidth * m.left() / 100.0, pageHeight * m.top() / 100.0),
                            QPointF(pageWidth * (100 - m.right()) / 100.0,
                                    pageHeight * (100 - m.bottom()) / 100.0));
        DrawChart(painter, chart, target, layoutSize.isEmpty() ? chart.size() : layoutSize);
    };
    return job;
}
