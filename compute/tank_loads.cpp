// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/fp_store.h"
#include "compute/integration.h"
#include "compute/stages.h"
#include "compute/tank_reach.h"

void ComputeTankLoads(WingModel& m) {
    const auto& z = m.StationZ;
    if (m.TankCount == 0) {
        m.TankLoad[0].fill(0);
        m.TankShear.fill(0);
        m.TankMoment.fill(0);
        return;
    }
    const Extended thicknessDrop = Store(Extended(m.RootThickness) - m.TipThickness);
    const Extended fuelFactor = Store((Extended(m.SafetyFactor) * m.FuelDensity) * m.LoadFactor);

    for (int t = 0; t < m.TankCount; ++t) {
        auto& load = m.TankLoad[t];
        load.fill(0);
        const Extended start = m.TankStart[t], end = m.TankEnd[t];
        const Extended startChord = m.TankStartChord[t], endChord = m.TankEndChord[t];
        for (int k = 0; k < StationCount; ++k) {
            if (!TankHoldsStation(start, end, z[k])) continue;
            // Width on the straight line through the tank's two end widths.
            const Extended width =
                Store((((endChord - startChord) * z[k] + startChord * end) - endChord * start) /
                      (end - start));
            const Extended chord = Store((Extended(m.TipChord) - m.RootChord) * z[k] + m.RootChord);
            const Extended thickness = Store(m.RootThickness - thicknessDrop * z[k]);
            load[k] = Store(((thickness * chord) * width) * fuelFactor);
        }
    }
    // Row 0 becomes the total that diagram PB shows; tank 0's own load is
    // kept aside for its shear.
    const Distribution firstTankLoad = m.TankLoad[0];
    for (int t = 1; t < m.TankCount; ++t)
        for (int k = 0; k < StationCount; ++k)
            m.TankLoad[0][k] = Store(Extended(m.TankLoad[0][k]) + m.TankLoad[t][k]);

    // Each tank's shear integrates its own load over its own intervals, so no
    // fuel is counted twice: where tanks overlap, or at a station two tanks
    // share, each tank takes only its own fuel. The load at a tank's end
    // station is never spread onto the interval beyond it. For tanks that
    // neither overlap nor touch, a tank's own load equals the total there.
    Increments shearIncrement{};
    for (int i = 0; i < IntervalCount; ++i) {
        Extended sum = 0;
        for (int t = 0; t < m.TankCount; ++t) {
            const Extended start = m.TankStart[t], end = m.TankEnd[t];
            if (!(start - TankTolerance <= z[i] && z[i] < end - TankTolerance)) continue;
            const Distribution& own = t == 0 ? firstTankLoad : m.TankLoad[t];
            const double tankIncrement =
                Store(((Extended(own[i]) + own[i + 1]) * (Extended(z[i + 1]) - z[i])) * m.Span / 4);
            sum = Store(sum + tankIncrement);
        }
        shearIncrement[i] = Store(sum);
    }
    SumFromTip(shearIncrement, m.TankShear);
    IntegrateFromTip(m, m.TankShear, m.TankMomentIncrement, m.TankMoment);
}
