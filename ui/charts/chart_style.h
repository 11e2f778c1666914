// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look the charts of the diagram windows and the layout share: fonts given
// in pixels, title and footer rows of text, and a white, legend-free chart.

#include <QColor>
#include <QFont>
#include <QString>

class QCustomPlot;
class QCPTextElement;

// Arial at a pixel size (the toolkit substitutes a sans-serif face where Arial
// is not installed).
QFont ChartFont(int pixelSize, bool bold = false, bool italic = false);

// White background, no legend, no interactions: the common chart frame.
void ApplyPlainChartFrame(QCustomPlot& chart);

// Inserts a one-line text row into the chart's layout at `row`, drawn as given
// (leading blanks kept), aligned by `alignment`, and named `objectName`.
QCPTextElement* InsertTextRow(QCustomPlot& chart, int row, const QString& text, const QFont& font,
                              const QColor& color, Qt::Alignment alignment,
                              const char* objectName);

// The span axis every chart of the wing shares: the relative span labelled
// every 0.1, whatever the zoom's scale, over [lower, upper].
void SetSpanAxis(QCustomPlot& chart, double lower = 0.0, double upper = 1.0);
