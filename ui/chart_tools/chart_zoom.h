// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zoom and pan on a chart's horizontal axis: the mouse wheel zooms, dragging
// pans, never beyond the full range and never closer than a two-hundredth of
// it; the vertical axis follows the data in view; a horizontal axis labelled
// at a fixed step gets a finer step while zoomed, so that at least four
// labels stay in view; a double-click or the Home key shows the full range
// again.

#include <QObject>
#include <functional>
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
    // Home shows the full range wherever the focus is in `window`, unless in
    // a widget that moves its own cursor with it (a text box); without this,
    // only while the chart has the focus.
    void AnswerHomeInWindow(QWidget& window);
    // How the vertical axis is fitted to the data of a horizontal range; by
    // default to the values of every graph in it with 5 % to spare.
    void SetValueAxisFit(std::function<void(const QCPRange& keys)> fit);

    // A chart whose horizontal axis is not the span (the speed of a V–n
    // diagram): its full range once the data are known.
    void SetFullRange(QCPRange full) { full_ = full; }
    bool IsZoomed() const { return chart_.xAxis->range() != full_; }
    QCPRange FullRange() const { return full_; }

    // The whole chart for the length of a scope (a print, an export): the
    // full range is set without redrawing the screen, and the range in view
    // comes back afterwards.
    class FullView {
    public:
        explicit FullView(HorizontalZoom& zoom);
        ~FullView();
        FullView(const FullView&) = delete;
        FullView& operator=(const FullView&) = delete;

    private:
        HorizontalZoom& zoom_;
        QCPRange keys_;
        QCPRange values_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepInside(const QCPRange& range);
    void FitTickStep();
    void ShowAllAndRedraw();

    QCustomPlot& chart_;
    QCPRange full_;
    double fullTickStep_ = 0;  // the fixed step of the full view; 0: none
    std::function<void(const QCPRange&)> fit_;
    bool adjusting_ = false;
};
