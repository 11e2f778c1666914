// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/fp_store.h"
#include "compute/integration.h"
#include "compute/stages.h"

void ComputeWingWeightLoads(WingModel& m) {
    // The wing's weight at the design load factor, shaped like the aerodynamic
    // load: multiply first, divide second.
    for (int k = 0; k < StationCount; ++k)
        m.WingWeightLoad[k] = Store((Extended(m.WingWeight) * m.AeroLoad[k]) / m.TakeoffWeight);
    IntegrateFromTip(m, m.WingWeightLoad, m.WingWeightShearIncrement, m.WingWeightShear);
    IntegrateFromTip(m, m.WingWeightShear, m.WingWeightMomentIncrement, m.WingWeightMoment);
}
