#pragma once
// A chart alone on one page: laid out at its on-screen size (or the size
// given) and stretched, with independent horizontal and vertical scales, into
// the print rectangle that its print margins leave of the printable area.

#include <QRectF>
#include <QSize>
#include <QString>

#include "ui/print_job.h"

class QCustomPlot;
class QCPPainter;

// `layoutSize` is the size in chart pixels at which the chart is laid out;
// empty: the chart's own size.
PrintJob ChartPageJob(QCustomPlot& chart, const QString& title, QPageLayout::Orientation orientation,
                      QSize layoutSize = QSize());

// Draws the chart, laid out at `layoutSize` chart pixels, as vectors into
// `target` (painter coordinates), stretched to fill it. Pen widths and fonts
// scale with the chart; hairlines become one chart pixel wide.
void DrawChart(QCPPainter& painter, QCustomPlot& chart, const QRectF& target, const QSize& layoutSize);
