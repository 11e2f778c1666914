#include "ui/chart_page.h"

#include <QPdfWriter>
#include <qcustomplot.h>

#include "ui/chart_printing.h"

PrintJob ChartPageJob(QCustomPlot& chart, const QString& title, QPageLayout::Orientation orientation) {
    PrintJob job;
    job.title = title;
    job.orientation = orientation;
    // The page is drawn in the chart's own screen pixels, so the chart's fonts,
    // given in points, keep their size relative to the chart when it is
    // stretched onto the page.
    job.drawingResolution = chart.logicalDpiY() > 0 ? chart.logicalDpiY() : 96;
    job.paint = [&chart](QPdfWriter& device) {
        QCPPainter painter;
        BeginJobPainter(painter, device);
        // Vector output; hairlines (pen width 0) become one screen pixel wide
        // and are scaled with the chart, so they stay visible on paper.
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        painter.setMode(QCPPainter::pmNonCosmetic);

        const QMargins m = PrintMargins(chart);
        const qreal pageWidth = device.width();
        const qreal pageHeight = device.height();
        const QRectF target(QPointF(pageWidth * m.left() / 100.0, pageHeight * m.top() / 100.0),
                            QPointF(pageWidth * (100 - m.right()) / 100.0,
                                    pageHeight * (100 - m.bottom()) / 100.0));
        const int width = chart.width();
        const int height = chart.height();
        if (width <= 0 || height <= 0 || target.isEmpty()) return;
        painter.translate(target.topLeft());
        painter.scale(target.width() / width, target.height() / height);
        chart.toPainter(&painter, width, height);
    };
    return job;
}
