// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart widget of the diagram and layout windows: a QCustomPlot that
// gives back its paint buffers while its window is closed. The chart keeps
// its plottables with their points; the buffers (the size of the chart, four
// bytes a pixel: 0.7 MB for a diagram) are made again, and the chart redrawn
// into them, when it is shown next. Printing draws the chart without them.
// It gives back, too, the small pictures of its axes' tick labels (with a
// paint engine each, some 60 KB a chart), drawn again at the next replot.
//
// A chart that nothing redraws in part (no read-out, no zoom: the wing
// layout) may have no buffer of pixels at all: each paint of the widget then
// draws the whole chart onto the window, where a buffer would take 1.4 MB
// for the layout.

#include <qcustomplot.h>

class Chart : public QCustomPlot {
public:
    enum class Painting {
        Buffered,      // drawn into a buffer at a replot, copied at each paint
        DrawnAtPaint,  // drawn whole at each paint, nothing kept
    };

    explicit Chart(QWidget* parent = nullptr, Painting painting = Painting::Buffered);

    bool HasPaintBuffers() const { return !mPaintBuffers.isEmpty(); }
    // Whether the chart holds a buffer of its pixels.
    bool KeepsPixels() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class DrawingAtPaint;

    void ReleaseBuffers();

    Painting painting_;
};
