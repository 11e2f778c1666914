// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/fp_store.h"
#include "compute/stages.h"

void ComputeResultants(WingModel& m) {
    // The weights are stored as positive magnitudes acting against the lift.
    for (int k = 0; k < StationCount; ++k) {
        m.TotalShear[k] = Store(((Extended(m.AeroShear[k]) - m.WingWeightShear[k]) - m.TankShear[k]) -
                                m.ComponentShear[0][k]);
        m.TotalMoment[k] = Store(((Extended(m.AeroMoment[k]) - m.WingWeightMoment[k]) -
                                  m.TankMoment[k]) - m.ComponentMoment[0][k]);
    }
}
