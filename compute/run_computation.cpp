#include "compute/stages.h"
#include "model/counts.h"

void RunComputation(WingModel& model) {
    // A count outside its slots would index outside the tank and component rows.
    RequireCountsFit(model);
    // The dialog's OK has completed it already; a model loaded or set up
    // otherwise holds only the entered values.
    InterpolateCirculation(model);
    ComputeDerivedScalars(model);
    ComputeSpanGrid(model);
    ComputeAeroLoads(model);
    ComputeWingWeightLoads(model);
    ComputeTankLoads(model);
    ComputeComponentLoads(model);
    ComputeResultants(model);
    ComputeAxisMoments(model);
    ComputeBendingAndTwisting(model);
}
