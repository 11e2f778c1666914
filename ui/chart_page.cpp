#include "ui/chart_page.h"

#include <QPdfWriter>
#include <qcustomplot.h>

#include "ui/chart_printing.h"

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

PrintJob ChartPageJob(QCustomPlot& chart, const QString& title, QPageLayout::Orientation orientation,
                      QSize layoutSize) {
    PrintJob job;
    job.title = title;
    job.orientation = orientation;
    // The page is drawn in the chart's own screen pixels, so the chart's fonts,
    // given in points, keep their size relative to the chart when it is
    // stretched onto the page.
    job.drawingResolution = chart.logicalDpiY() > 0 ? chart.logicalDpiY() : 96;
    job.paint = [&chart, layoutSize](QPdfWriter& device) {
        QCPPainter painter;
        BeginJobPainter(painter, device);
        const QMargins m = PrintMargins(chart);
        const qreal pageWidth = device.width();
        const qreal pageHeight = device.height();
        const QRectF target(QPointF(pageWidth * m.left() / 100.0, pageHeight * m.top() / 100.0),
                            QPointF(pageWidth * (100 - m.right()) / 100.0,
                                    pageHeight * (100 - m.bottom()) / 100.0));
        DrawChart(painter, chart, target, layoutSize.isEmpty() ? chart.size() : layoutSize);
    };
    return job;
}
