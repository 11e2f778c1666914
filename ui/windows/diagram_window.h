// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One diagram window: a line chart of one distribution against StationZ and
// an eleven-line listing, built from the model on "Построить", printed on
// "Печать". The twenty windows are instances of this class, one per row of
// the diagram table. The chart takes the room when the window is resized; it
// zooms, reads out the station under the mouse and exports (ChartTools).

#include <QDialog>
#include <memory>
#include <string>

#include "model/diagram_table.h"
#include "output/table.h"
#include "ui/charts/diagram_chart.h"

class ChartTools;
class QPlainTextEdit;
class QPushButton;

class DiagramWindow : public QDialog {
    Q_OBJECT
public:
    DiagramWindow(const Diagram& diagram, const WingModel& model, QWidget* parent = nullptr);
    ~DiagramWindow() override;

    const Diagram& diagram() const { return diagram_; }
    DiagramChart* chart() const { return chart_; }
    QCPGraph* series() const { return chart_->series(); }  // Series1
    QPlainTextEdit* listing() const { return memo_; }   // Memo1
    // Zoom, read-out and export of the chart.
    ChartTools& tools() const { return *tools_; }

public slots:
    void BuildDiagram();  // "Построить": fills chart and listing from the model
    void PrintDiagram();  // "Печать": prints the chart

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpTools();
    // All stations of the last build as a table with `separator`.
    // The stations of the last build, and its eleven-value listing.
    Table StationRows() const;
    Table ListingRows() const;

    const Diagram& diagram_;
    const WingModel& model_;
    DiagramChart* chart_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* build_ = nullptr;
    std::unique_ptr<ChartTools> tools_;
    double shownSpan_ = 0;  // the Span of the last build
};
