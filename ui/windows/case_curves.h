// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The curves of many load cases as one plottable of the envelope chart: each
// case's values of one quantity over the span grid, drawn as a one-pixel
// polyline in the case's colour. Filling it hands over pointers to values the
// window keeps, so that a chart of thousands of cases is refilled in linear
// time (a graph per case makes QCustomPlot search its plottable, layer and
// legend lists once per graph when they are removed: n² for the chart).

#include <QColor>
#include <qcustomplot.h>
#include <vector>

#include "model/wing_model.h"

class CaseCurves : public QCPAbstractPlottable {
    Q_OBJECT
public:
    struct Curve {
        const Distribution* values;  // kept by the caller until the next SetCurves
        QColor color;
    };

    CaseCurves(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // The span grid the values are given at, and the curves in drawing order.
    void SetCurves(const Distribution& keys, std::vector<Curve> curves);
    const std::vector<Curve>& curves() const { return curves_; }

    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    // The legend entry is words only: the curves have many colours.
    void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

private:
    Distribution keys_{};
    std::vector<Curve> curves_;
};
