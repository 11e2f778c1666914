// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/fault_diagnosis.h"
#include "compute/span_loading.h"
#include "compute/stages.h"
#include "model/counts.h"

namespace {

struct Stage {
    ComputationStage stage;
    void (*run)(WingModel&);
};

// The stages in the order each takes up the results of those before it.
constexpr Stage Stages[] = {
    {ComputationStage::DerivedScalars, ComputeDerivedScalars},
    {ComputationStage::SpanGrid, ComputeSpanGrid},
    {ComputationStage::AeroLoads, ComputeAeroLoads},
    {ComputationStage::WingWeightLoads, ComputeWingWeightLoads},
    {ComputationStage::TankLoads, ComputeTankLoads},
    {ComputationStage::ComponentLoads, ComputeComponentLoads},
    {ComputationStage::Resultants, ComputeResultants},
    {ComputationStage::AxisMoments, ComputeAxisMoments},
    {ComputationStage::BendingAndTwisting, ComputeBendingAndTwisting},
};

}  // namespace

void RunComputation(WingModel& model) {
    // A count outside its slots would index outside the tank and component rows.
    RequireCountsFit(model);
    // The dialog's OK has completed it already; a model loaded or set up
    // otherwise holds only the entered values, or the method of a computed
    // or imported loading.
    CompleteCirculation(model);
    // A floating-point fault leaves its stage with the cause found in the inputs.
    for (const Stage& s : Stages) RunDiagnosed(s.stage, model, [&] { s.run(model); });
}
