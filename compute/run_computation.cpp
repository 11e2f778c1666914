#include "compute/stages.h"
#include "model/counts.h"

void RunComputation(WingModel& model) {
    // A count outside its slots would index outside the tank and component rows.
    RequireCountsFit(model);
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
