#pragma once
// Zoom and pan on a chart's horizontal axis: the mouse wheel zooms, dragging
// pans, never beyond the full range; the vertical axis follows the data in
// view; a double-click or the Home key shows the full range again.

#include <QObject>
#include <qcustomplot.h>

class HorizontalZoom : public QObject {
    Q_OBJECT
public:
    // Owned by the chart; `full` is the horizontal range of the whole chart.
    HorizontalZoom(QCustomPlot& chart, QCPRange full);

    // The full horizontal range, the vertical axis fitted to all data.
    void ShowAll();
    // The vertical axis fitted to the data of the horizontal range in view.
    void FitValueAxis();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepInside(const QCPRange& range);

    QCustomPlot& chart_;
    QCPRange full_;
    bool adjusting_ = false;
};
