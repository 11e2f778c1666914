#pragma once
// The wing layout window TForm24: the planform with its characteristic lines,
// tanks, spar axes, components and the reference axis.

#include <QDialog>

#include "model/wing_model.h"

class QCustomPlot;

class WingLayoutWindow : public QDialog {
    Q_OBJECT
public:
    explicit WingLayoutWindow(const WingModel& model, QWidget* parent = nullptr);

    // Fills the 23 series from the model; throws Failure on a division fault.
    void BuildWingLayout();
    QCustomPlot* chart() const { return chart_; }

public slots:
    void Button1Click();  // "Печать"

private:
    const WingModel& model_;
    QCustomPlot* chart_ = nullptr;
};
