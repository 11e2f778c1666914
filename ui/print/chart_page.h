// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart alone on one page: laid out at its on-screen size (or the size
// given) and stretched, with independent horizontal and vertical scales, into
// the print rectangle that the margins leave of the printable area.

#include <QMargins>
#include <QSize>
#include <QString>

#include "ui/print/print_job.h"

class QCustomPlot;

// `margins` in percent: left and right of the printable width, top and
// bottom of the printable height. `layoutSize` is the size in chart pixels at
// which the chart is laid out; empty: the chart's own size.
PrintJob ChartPageJob(QCustomPlot& chart, const QString& title, QPageLayout::Orientation orientation,
                      const QMargins& margins, QSize layoutSize = QSize());
