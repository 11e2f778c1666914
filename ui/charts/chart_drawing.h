// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart drawn as vectors into a rectangle of a painter: the print, the
// report and the exported PDF and SVG all draw it this way.

#include <QRectF>
#include <QSize>

class QCustomPlot;
class QCPPainter;

// Draws the chart, laid out at `layoutSize` chart pixels, as vectors into
// `target` (painter coordinates), stretched to fill it. Pen widths and fonts
// scale with the chart; hairlines become one chart pixel wide.
void DrawChart(QCPPainter& painter, QCustomPlot& chart, const QRectF& target, const QSize& layoutSize);
