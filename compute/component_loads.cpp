// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/component_reach.h"
#include "compute/fp_store.h"
#include "compute/stages.h"

void ComputeComponentLoads(WingModel& m) {
    const auto& z = m.StationZ;
    if (m.ComponentCount == 0) {
        m.ComponentShear[0].fill(0);
        m.ComponentMoment[0].fill(0);
        return;
    }
    for (int c = 0; c < m.ComponentCount; ++c) {
        const Extended force = Store((Extended(m.LoadFactor) * m.SafetyFactor) * m.ComponentWeight[c]);
        const Extended position = m.ComponentZ[c];
        auto& shear = m.ComponentShear[c];
        auto& moment = m.ComponentMoment[c];
        for (int k = 0; k < StationCount; ++k) {
            if (ComponentLoadsStation(m.ComponentZ[c], z[k])) {
                shear[k] = Store(force);
                // The lever arm directly, not an integral of the shear.
                moment[k] = Store(((position - z[k]) * force) * m.Span / 2);
            } else {
                shear[k] = 0;
                moment[k] = 0;
            }
        }
    }
    for (int k = 0; k < StationCount; ++k)
        for (int c = 1; c < m.ComponentCount; ++c) {
            m.ComponentShear[0][k] = Store(Extended(m.ComponentShear[0][k]) + m.ComponentShear[c][k]);
            m.ComponentMoment[0][k] = Store(Extended(m.ComponentMoment[0][k]) + m.ComponentMoment[c][k]);
        }
}
