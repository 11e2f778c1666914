// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/case_curves.h"

#include <algorithm>

namespace {

bool InDomain(double v, QCP::SignDomain domain) {
    switch (domain) {
        case QCP::sdNegative: return v < 0;
        case QCP::sdPositive: return v > 0;
        case QCP::sdBoth: break;
    }
    return true;
}

}  // namespace

CaseCurves::CaseCurves(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPAbstractPlottable(keyAxis, valueAxis) {
    setSelectable(QCP::stNone);
    // Thousands of one-pixel lines: drawn without antialiasing, several times
    // faster, and they read the same.
    setAntialiased(false);
}

void CaseCurves::SetCurves(const Distribution& keys, std::vector<Curve> curves) {
    keys_ = keys;
    curves_ = std::move(curves);
}

double CaseCurves::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange CaseCurves::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const {
    QCPRange range;
    foundRange = false;
    if (curves_.empty()) return range;
    for (double k : keys_) {
        if (!InDomain(k, inSignDomain)) continue;
        if (!foundRange) range = QCPRange(k, k);
        range.expand(k);
        foundRange = true;
    }
    return range;
}

QCPRange CaseCurves::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain,
                                   const QCPRange& inKeyRange) const {
    const bool allKeys = inKeyRange == QCPRange();
    QCPRange range;
    foundRange = false;
    for (const Curve& c : curves_)
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            const double v = (*c.values)[k];
            if (!InDomain(v, inSignDomain) || (!allKeys && !inKeyRange.contains(keys_[k]))) continue;
            if (!foundRange) range = QCPRange(v, v);
            range.expand(v);
            foundRange = true;
        }
    return range;
}

void CaseCurves::draw(QCPPainter* painter) {
    if (curves_.empty() || !mKeyAxis || !mValueAxis) return;
    // The stations in view, with one beyond each side so that the lines run
    // to the edge; the grid rises along the span.
    const QCPRange visible = mKeyAxis->range();
    const auto begin = std::lower_bound(keys_.begin(), keys_.end(), visible.lower);
    const auto end = std::upper_bound(keys_.begin(), keys_.end(), visible.upper);
    const std::size_t first = begin == keys_.begin() ? 0 : static_cast<std::size_t>(begin - keys_.begin()) - 1;
    const std::size_t last = std::min(keys_.size(), static_cast<std::size_t>(end - keys_.begin()) + 1);
    if (last <= first + 1) return;

    const bool horizontal = mKeyAxis->orientation() == Qt::Horizontal;
    std::vector<double> keyPixels(last - first);
    for (std::size_t k = first; k < last; ++k) keyPixels[k - first] = mKeyAxis->coordToPixel(keys_[k]);
    QPolygonF line(static_cast<qsizetype>(last - first));
    applyDefaultAntialiasingHint(painter);
    for (const Curve& c : curves_) {
        for (std::size_t k = first; k < last; ++k) {
            const double valuePixel = mValueAxis->coordToPixel((*c.values)[k]);
            line[static_cast<qsizetype>(k - first)] =
                horizontal ? QPointF(keyPixels[k - first], valuePixel) : QPointF(valuePixel, keyPixels[k - first]);
        }
        painter->setPen(QPen(c.color, 1.0));
        painter->drawPolyline(line);
    }
}
