// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lift of the half-wing against half the design load. The aerodynamic
// shear at the root, QA(0), is n*f*G/2 times the integral of the relative
// circulation (corrected for the sweep) over the semi-span, so the two agree
// only when that integral is 1. The diagram menu and the command-line listing
// show the balance; a departure beyond LiftDepartureLimitPercent is marked,
// never refused: the user may intend it.

#include <optional>

#include "model/wing_model.h"

inline constexpr double LiftDepartureLimitPercent = 1.0;

struct LiftBalance {
    double HalfWingLift = 0;    // QA(0), t
    double HalfDesignLoad = 0;  // n*f*G/2, t
    // HalfWingLift / HalfDesignLoad, and (HalfWingLift - HalfDesignLoad) /
    // HalfDesignLoad * 100; empty when the design load is 0 or the figure
    // lies beyond the double range.
    std::optional<double> CirculationIntegral;
    std::optional<double> DeparturePercent;
    bool Marked = false;  // the lift departs by more than LiftDepartureLimitPercent
};

// From the results of the last RunComputation; never fails.
LiftBalance ComputeLiftBalance(const WingModel& model);
