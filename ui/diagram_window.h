#pragma once
// One diagram window: a line chart of one distribution against StationZ and
// an eleven-line listing, built from the model on "Построить", printed on
// "Печать". The twenty windows are instances of this class, one per row of
// the diagram table.

#include <QDialog>

#include "model/diagram_table.h"
#include "ui/diagram_chart.h"

class QPlainTextEdit;

class DiagramWindow : public QDialog {
    Q_OBJECT
public:
    DiagramWindow(const Diagram& diagram, const WingModel& model, QWidget* parent = nullptr);

    const Diagram& diagram() const { return diagram_; }
    DiagramChart* chart() const { return chart_; }
    QCPGraph* series() const { return chart_->series(); }  // Series1
    QPlainTextEdit* listing() const { return memo_; }   // Memo1

public slots:
    void Button1Click();  // "Построить": fills chart and listing from the model
    void Button2Click();  // "Печать": prints the chart

private:
    const Diagram& diagram_;
    const WingModel& model_;
    DiagramChart* chart_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
