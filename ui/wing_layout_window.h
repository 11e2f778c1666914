#pragma once
// The wing layout window TForm24: the planform with its characteristic lines,
// tanks, spar axes, components and the reference axis.

#include <QDialog>
#include <array>

#include "model/wing_model.h"

class ChartExporter;
class QCustomPlot;
class QCPCurve;
class QCPItemLine;
class QCPItemText;
struct WingLayout;

class WingLayoutWindow : public QDialog {
    Q_OBJECT
public:
    explicit WingLayoutWindow(const WingModel& model, QWidget* parent = nullptr);

    // Fills the 23 series with the layout computed from the model; throws
    // Failure on a floating-point fault, the series keeping what was
    // computed before it.
    void BuildWingLayout();
    QCustomPlot* chart() const { return chart_; }

    // Series1..Series20, Series22, Series23 (number 1..23; nullptr for 21).
    QCPCurve* series(int number) const;
    // Series21, the reference-axis arrow; hidden until a build draws it.
    QCPItemLine* arrow() const { return arrow_; }
    // The export of the drawing with its key.
    ChartExporter& exporter() const { return *exporter_; }

public slots:
    void Button1Click();  // "Печать"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetUpChart();
    void ShowLayout(const WingLayout& layout);
    void FitVerticalAxis();

    const WingModel& model_;
    QCustomPlot* chart_ = nullptr;
    std::array<QCPCurve*, 24> series_{};  // index = series number; 0 and 21 unused
    QCPItemLine* arrow_ = nullptr;
    QCPItemText* axisCaption_ = nullptr;  // Label1, "Zусл"
    ChartExporter* exporter_ = nullptr;
    bool printing_ = false;
};
