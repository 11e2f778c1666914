// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools/chart_tools.h"

#include <QAction>
#include <QMenu>
#include <qcustomplot.h>

namespace {

// Members are built in the order declared and destroyed in reverse, so at the end the read-out's
// layer is restored first and the axis ranges after it.
struct WholeChartScope {
    WholeChartScope(HorizontalZoom& zoom, ChartReadout& readout) : full(zoom), hidden(readout) {}
    HorizontalZoom::FullView full;
    ChartReadout::Hidden hidden;
};

}  // namespace

ChartTools::ChartTools(QWidget& window, QCustomPlot& chart, QList<ReadoutCurve> curves, ChartExportSource source,
                       const QString& folderKey)
    : zoom_(new HorizontalZoom(chart, QCPRange(0.0, 1.0))),
      readout_(new ChartReadout(chart, std::move(curves))) {
    zoom_->AnswerHomeInWindow(window);
    // Set before `source` is moved into the exporter. The lambda keeps `this`, so this object must
    // stay in place for as long as the exporter may call it.
    source.prepare = [this](QCustomPlot& drawn) { return PreparedDrawing{WholeChart(), drawn.size()}; };
    exporter_ = new ChartExporter(window, chart, folderKey, std::move(source));

    QMenu& menu = exporter_->Menu();
    menu.addSeparator();
    QAction* all = menu.addAction(QStringLiteral("Показать всю эпюру"), zoom_, [this, &chart] {
        zoom_->ShowAll();
        chart.replot();
    });
    all->setObjectName(QStringLiteral("ShowAllAction"));
    all->setShortcut(QKeySequence(Qt::Key_Home));
    all->setShortcutVisibleInContextMenu(true);
    // The key itself is the zoom's: the action only shows it.
    all->setShortcutContext(Qt::WidgetShortcut);
}

// The shared_ptr<void> still remembers how to destroy a WholeChartScope, so dropping the last copy
// brings back the view and the read-out.
std::shared_ptr<void> ChartTools::WholeChart() { return std::make_shared<WholeChartScope>(*zoom_, *readout_); }

void ChartTools::Built(double span) {
    // The graphs must already hold the new data, because ShowAll fits the vertical axis to them.
    readout_->Hide();
    readout_->SetSpan(span);
    zoom_->ShowAll();
}

void ChartTools::BuiltOver(QCPRange keys) {
    readout_->Hide();
    // Must come before ShowAll, which applies whatever full range is stored at that moment.
    zoom_->SetFullRange(keys);
    zoom_->ShowAll();
}

GraphPoints PointsOf(const QCPGraph& graph) {
    GraphPoints points;
    points.keys.reserve(static_cast<std::size_t>(graph.dataCount()));
    points.values.reserve(static_cast<std::size_t>(graph.dataCount()));
    for (const QCPGraphData& point : *graph.data()) {
        points.keys.push_back(point.key);
        points.values.push_back(point.value);
    }
    return points;
}
