// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The second line of a floating-point fault of the load computation or of
// the wing layout: the likely cause, named from the inputs that the faulting
// stage works on (a zero span, a zero take-off weight, a tank that begins
// where it ends, tank 1 ending at the root, an input too large or too small
// for the stage's numbers), or else the stage and the kind of fault. The
// fault's standard text, the stored values and the arithmetic stay as they
// are: the diagnosis only reads the model after the fault.

#include <string>

#include "model/failure.h"
#include "model/wing_model.h"

// The parts of RunComputation, in their order, and the layout build.
enum class ComputationStage {
    Circulation,         // the circulation completed between its reference stations
    DerivedScalars,      // LimitLoad, DesignLoad, the sweep
    SpanGrid,            // StationZ
    AeroLoads,           // PA, QA, MA
    WingWeightLoads,     // PK, QK, MK
    TankLoads,           // PB, QB, MB
    ComponentLoads,      // QG, MG
    Resultants,          // Q, M
    AxisMoments,         // MA1, MK1, PK1, PA1, MB1
    BendingAndTwisting,  // PK2, PA2
    WingLayout,          // the geometry of the layout drawing
};

// The detail line for a fault of `kind` (division by zero, invalid
// operation, overflow) that `stage` met with the model as it stands.
std::string DiagnoseFault(const WingModel& model, ComputationStage stage, FailureKind kind);

// The failure as it leaves `stage`: a floating-point fault without a detail
// gets its diagnosis; any other failure is returned as it is.
Failure Diagnosed(const Failure& failure, const WingModel& model, ComputationStage stage);

// Runs one stage; a failure it throws leaves it Diagnosed.
template <class Run>
void RunDiagnosed(ComputationStage stage, const WingModel& model, Run&& run) {
    try {
        run();
    } catch (const Failure& failure) {
        throw Diagnosed(failure, model, stage);
    }
}
