// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart widget of the diagram and layout windows: a QCustomPlot that
// gives back its paint buffers while its window is closed. The chart keeps
// its plottables with their points; the buffers (the size of the chart, four
// bytes a pixel: 0.7 MB for a diagram) are made again, and the chart redrawn
// into them, when it is shown next. Printing draws the chart without them.
// Tick labels are drawn as text at each replot rather than kept as a picture
// each (with a paint engine each, some 60 KB a chart that a closed window
// would keep); a replot draws a few dozen labels.

#include <qcustomplot.h>

class Chart : public QCustomPlot {
public:
    explicit Chart(QWidget* parent = nullptr);

    bool HasPaintBuffers() const { return !mPaintBuffers.isEmpty(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
