// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default wing, computed once, for the benchmarks that measure what the
// windows, the report and the load cases do with a computed model.

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/wing_model.h"

inline WingModel& ComputedDefaultWing() {
    static WingModel model = [] {
        WingModel m;
        SetDefaultInputs(m);
        RunComputation(m);
        return m;
    }();
    return model;
}
