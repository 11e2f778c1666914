// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/integration.h"

#include "compute/fp_store.h"

void IntegrateFromTip(const WingModel& model, const Distribution& y, Increments& inc,
                      Distribution& r) {
    const auto& z = model.StationZ;
    for (int k = 0; k < IntervalCount; ++k)
        inc[k] = Store(((Extended(y[k]) + y[k + 1]) * (Extended(z[k + 1]) - z[k]) / 2) *
                       model.Span / 2);
    SumFromTip(inc, r);
}

void SumFromTip(const Increments& inc, Distribution& r) {
    r[IntervalCount] = 0;
    for (int j = IntervalCount - 1; j >= 0; --j) r[j] = Store(Extended(r[j + 1]) + inc[j]);
}
