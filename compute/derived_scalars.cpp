// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "compute/fp_store.h"
#include "compute/stages.h"

void ComputeDerivedScalars(WingModel& m) {
    m.LimitLoad = Store(Extended(m.TakeoffWeight) * m.LoadFactor);
    m.DesignLoad = Store(Extended(m.LimitLoad) * m.SafetyFactor);
    // 3.1415 stands for pi, as the sweep has always been converted; the exact
    // pi would move the bending and twisting moments in the fourth decimal.
    m.SweepRadians = Store((3.1415L * m.SweepAngle) / 180);
    m.CosSweep = Store(std::cos(Extended(m.SweepRadians)));
}

void ComputeSpanGrid(WingModel& m) {
    // Accumulated, not k / 1000: StationZ[1000] is 1.0000000000000007.
    m.StationZ[0] = 0;
    for (int k = 1; k < StationCount; ++k) m.StationZ[k] = Store(Extended(m.StationZ[k - 1]) + 0.001L);
}
