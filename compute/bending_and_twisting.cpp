// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "compute/fp_store.h"
#include "compute/stages.h"

void ComputeBendingAndTwisting(WingModel& m) {
    const auto& z = m.StationZ;
    for (int k = 0; k < StationCount; ++k)
        m.StiffnessAxisDistance[k] =
            Store((Extended(m.StiffnessAxisTip) - m.StiffnessAxisRoot) * z[k] + m.StiffnessAxisRoot);

    // The pair (TotalMoment, -StiffnessAxisMoment) turned through the sweep
    // into the swept axes; the angle is the same at every station.
    const Extended angle = m.SweepRadians;
    const Extended cosine = std::cos(angle);
    const Extended sine = std::sin(angle);
    for (int k = 0; k < IntervalCount; ++k) {
        m.StiffnessAxisMoment[k] =
            Store(Extended(m.TotalShear[k]) * m.StiffnessAxisDistance[k] - m.TotalAxisMoment[k]);
        const Extended twist = -Extended(m.StiffnessAxisMoment[k]);
        m.TwistingMoment[k] = Store(twist * cosine - sine * m.TotalMoment[k]);
        m.BendingMoment[k] = Store(twist * sine + cosine * m.TotalMoment[k]);
    }
    // The tip is not computed: bending and twisting are 0 there whatever the loads.
    m.StiffnessAxisMoment[IntervalCount] = 0;
    m.TwistingMoment[IntervalCount] = 0;
    m.BendingMoment[IntervalCount] = 0;
}
