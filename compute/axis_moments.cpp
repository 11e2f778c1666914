// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/component_reach.h"
#include "compute/fp_store.h"
#include "compute/integration.h"
#include "compute/stages.h"

namespace {

// Moment about the reference axis of the part of the wing outboard of each
// station: the drop of the shear over an interval is the force there, acting
// on the characteristic line at the interval's midpoint; the line's distance
// from the axis runs linearly from `root` to `tip`.
void IntegrateAxisMoment(const WingModel& m, const Distribution& shear, double root, double tip,
                         Distribution& result) {
    const auto& z = m.StationZ;
    Increments increment;
    for (int i = 0; i < IntervalCount; ++i) {
        const Extended midpoint = Store((Extended(z[i]) + z[i + 1]) / 2);
        const Extended distance = Store((Extended(tip) - root) * midpoint + root);
        const Extended force = Store(Extended(shear[i]) - shear[i + 1]);
        increment[i] = Store(force * distance);
    }
    SumFromTip(increment, result);
}

}  // namespace

void ComputeAxisMoments(WingModel& m) {
    const auto& z = m.StationZ;
    IntegrateAxisMoment(m, m.AeroShear, m.PressureAxisRoot, m.PressureAxisTip, m.AeroAxisMoment);
    IntegrateAxisMoment(m, m.WingWeightShear, m.WingCgAxisRoot, m.WingCgAxisTip,
                        m.WingWeightAxisMoment);
    if (m.TankCount != 0)
        IntegrateAxisMoment(m, m.TankShear, m.FuelAxisRoot, m.FuelAxisTip, m.TankAxisMoment);
    else
        m.TankAxisMoment.fill(0);

    m.ComponentAxisMoment.fill(0);
    for (int k = 0; k < StationCount; ++k)
        for (int c = 0; c < m.ComponentCount; ++c)
            if (ComponentLoadsStation(m.ComponentZ[c], z[k]))
                m.ComponentAxisMoment[k] =
                    Store((((Extended(m.ComponentWeight[c]) * m.ComponentAxisDistance[c]) * m.LoadFactor) *
                           m.SafetyFactor) + m.ComponentAxisMoment[k]);

    // The tip station is not computed: its total stays 0 even with a component there.
    for (int k = 0; k < IntervalCount; ++k)
        m.TotalAxisMoment[k] = Store(((Extended(m.AeroAxisMoment[k]) - m.WingWeightAxisMoment[k]) -
                                      m.TankAxisMoment[k]) - m.ComponentAxisMoment[k]);
    m.TotalAxisMoment[IntervalCount] = 0;
}
