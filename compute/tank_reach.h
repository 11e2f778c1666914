// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which stations a tank holds: those from 1e-5 inboard of its start to 1e-5
// outboard of its end, so that a tank boundary on the 0.001 grid includes its
// station although the accumulated StationZ differ from k / 1000 in the last
// digits. The tank loads (diagram PB) and the diagnosis of their faults use
// the same test.

#include "compute/fp_store.h"

inline constexpr Extended TankTolerance = 0.00001L;

inline bool TankHoldsStation(Extended start, Extended end, double stationZ) {
    return start - TankTolerance <= stationZ && stationZ <= end + TankTolerance;
}
