#pragma once
// A chart alone on one page: laid out at its on-screen size and stretched,
// with independent horizontal and vertical scales, into the print rectangle
// that its print margins leave of the printable area.

#include <QString>

#include "ui/print_job.h"

class QCustomPlot;

PrintJob ChartPageJob(QCustomPlot& chart, const QString& title, QPageLayout::Orientation orientation);
