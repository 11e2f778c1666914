// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart widget of the diagram and layout windows: a QCustomPlot that
// gives back its paint buffers while its window is closed. The chart keeps
// its plottables with their points; the buffers (the size of the chart, four
// bytes a pixel: 0.7 MB for a diagram) are made again, and the chart redrawn
// into them, when it is shown next. Printing draws the chart without them.
// It gives back, too, the small pictures of its axes' tick labels (with a
// paint engine each, some 60 KB a chart), drawn again at the next replot.

#include <qcustomplot.h>

class Chart : public QCustomPlot {
public:
    using QCustomPlot::QCustomPlot;

    bool HasPaintBuffers() const { return !mPaintBuffers.isEmpty(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
