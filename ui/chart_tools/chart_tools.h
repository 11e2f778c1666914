// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a diagram window offers around its chart, the same in every such
// window: zoom and pan of the span axis, the read-out of the station under
// the mouse, and the export with the chart's context menu. Whatever is printed
// or exported is the whole chart, without the read-out, whatever part of it
// the screen shows.

#include <QList>
#include <QString>
#include <memory>
#include <qcustomplot.h>
#include <vector>

#include "ui/chart_tools/chart_export_actions.h"
#include "ui/chart_tools/chart_readout.h"
#include "ui/chart_tools/chart_zoom.h"

class QCustomPlot;
class QCPGraph;
class QWidget;

class ChartTools {
public:
    // The span axis runs from 0 to 1. `source.prepare` is set here; the
    // files are saved in the folder remembered under `folderKey`. Home shows
    // the whole chart wherever the focus is in `window` (but in a text box).
    ChartTools(QWidget& window, QCustomPlot& chart, QList<ReadoutCurve> curves, ChartExportSource source,
               const QString& folderKey = QStringLiteral("diagram-exports"));

    HorizontalZoom& zoom() const { return *zoom_; }
    ChartReadout& readout() const { return *readout_; }
    ChartExporter& exporter() const { return *exporter_; }

    // The whole chart without the read-out until the returned object goes.
    std::shared_ptr<void> WholeChart();

    // A new build: the whole chart is shown, for data of a wing of this span.
    void Built(double span);
    // A new build of a chart whose horizontal axis is not the span: the
    // whole of `keys` is shown.
    void BuiltOver(QCPRange keys);

private:
    HorizontalZoom* zoom_;
    ChartReadout* readout_;
    ChartExporter* exporter_ = nullptr;
};

// The points of a graph, in their order: their keys and their values.
struct GraphPoints {
    std::vector<double> keys;
    std::vector<double> values;
};
GraphPoints PointsOf(const QCPGraph& graph);
