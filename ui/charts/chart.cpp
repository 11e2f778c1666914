// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/chart.h"

#include <QPicture>

namespace {

// An axis keeps its tick labels' pictures in its painter, a protected
// member; a class derived from QCPAxis may name it.
struct AxisPainterAccess : QCPAxis {
    static QCPAxisPainterPrivate& Of(QCPAxis& axis) { return *(axis.*(&AxisPainterAccess::mAxisPainter)); }
};

}  // namespace

// The paint buffer of a chart drawn at each paint. A replot has each layer
// draw into it; what they draw is not kept (a picture records it and is
// dropped), since the widget's paint draws the whole chart, layer by layer,
// straight onto the window.
class Chart::DrawingAtPaint : public QCPAbstractPaintBuffer {
public:
    explicit DrawingAtPaint(Chart& chart)
        : QCPAbstractPaintBuffer(chart.viewport().size(), chart.bufferDevicePixelRatio()), chart_(chart) {}

    QCPPainter* startPainting() override {
        auto* painter = new QCPPainter(&dropped_);
        painter->setMode(QCPPainter::pmNoCaching);  // nor tick label pictures for it
        return painter;
    }
    void donePainting() override { dropped_ = QPicture(); }
    void draw(QCPPainter* painter) const override {
        if (!painter || !painter->isActive()) return;
        chart_.draw(painter);
    }
    void clear(const QColor&) override {}

protected:
    void reallocateBuffer() override {}

private:
    Chart& chart_;
    QPicture dropped_;
};

Chart::Chart(QWidget* parent, Painting painting) : QCustomPlot(parent), painting_(painting) {
    // A replot makes a buffer of pixels only where the list has none; the
    // one put first here serves every layer of the chart (none of them is
    // buffered on its own), and it stays when the window closes.
    if (painting_ == Painting::DrawnAtPaint) {
        mPaintBuffers.clear();
        mPaintBuffers.append(QSharedPointer<QCPAbstractPaintBuffer>(new DrawingAtPaint(*this)));
    }
}

bool Chart::KeepsPixels() const {
    for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : mPaintBuffers)
        if (!dynamic_cast<const DrawingAtPaint*>(buffer.data())) return true;
    return false;
}

void Chart::hideEvent(QHideEvent* event) {
    QCustomPlot::hideEvent(event);
    if (event->spontaneous()) return;  // minimised, not closed
    // Given back as the window closes, before the user can open the next
    // one; and once more after the replots already queued for the chart
    // have run, since each of them makes the buffers again.
    ReleaseBuffers();
    QMetaObject::invokeMethod(this, [this] {
        if (!isVisible()) ReleaseBuffers();
    }, Qt::QueuedConnection);
}

void Chart::ReleaseBuffers() {
    // The layers hold their buffers by weak pointer: they go with the list,
    // and with each its paint engine and what that keeps for drawing the
    // 3-pixel curves. A chart drawn at each paint keeps nothing to give back.
    if (painting_ == Painting::Buffered) mPaintBuffers.clear();
    for (QCPAxisRect* rect : axisRects())
        for (QCPAxis* axis : rect->axes()) AxisPainterAccess::Of(*axis).clearCache();
}

void Chart::showEvent(QShowEvent* event) {
    QCustomPlot::showEvent(event);
    // replot() makes the buffers again and draws into them before the
    // window is painted.
    if (mPaintBuffers.isEmpty()) replot();
}
