// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/lift_balance.h"

#include <cmath>

#include "compute/fp_store.h"

namespace {

std::optional<double> IfFinite(Extended x) {
    const double stored = static_cast<double>(x);
    if (!std::isfinite(stored)) return std::nullopt;
    return stored;
}

}  // namespace

LiftBalance ComputeLiftBalance(const WingModel& m) {
    LiftBalance balance;
    balance.HalfWingLift = m.AeroShear[0];
    const Extended half = Extended(m.DesignLoad) / 2;
    balance.HalfDesignLoad = static_cast<double>(half);  // exact: halving a double
    if (half == 0) return balance;
    const Extended lift = m.AeroShear[0];
    const Extended departure = ((lift - half) / half) * 100;
    balance.CirculationIntegral = IfFinite(lift / half);
    balance.DeparturePercent = IfFinite(departure);
    balance.Marked = std::fabs(departure) > LiftDepartureLimitPercent;
    return balance;
}
