#pragma once
// One diagram window: a line chart of one distribution against StationZ and
// an eleven-line listing, built from the model on "Построить", printed on
// "Печать". The twenty windows are instances of this class, one per row of
// the diagram table.

#include <QDialog>

#include "model/diagram_table.h"

class QCustomPlot;
class QCPGraph;
class QPlainTextEdit;

class DiagramWindow : public QDialog {
    Q_OBJECT
public:
    DiagramWindow(const Diagram& diagram, const WingModel& model, QWidget* parent = nullptr);

    const Diagram& diagram() const { return diagram_; }
    QCustomPlot* chart() const { return chart_; }
    QCPGraph* series() const { return series_; }        // Series1
    QPlainTextEdit* listing() const { return memo_; }   // Memo1

public slots:
    void Button1Click();  // "Построить": fills chart and listing from the model
    void Button2Click();  // "Печать": prints the chart

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpChart();
    void FitValueAxis(const QVector<double>& values);

    const Diagram& diagram_;
    const WingModel& model_;
    QCustomPlot* chart_ = nullptr;
    QCPGraph* series_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};
