#include "model/default_inputs.h"

void SetDefaultInputs(WingModel& m) {
    m.RootChord = 4.92;
    m.TipChord = 1.64;
    m.Span = 37;
    m.SafetyFactor = 1.5;
    m.TakeoffWeight = 38;
    m.LoadFactor = 3;
    m.SweepAngle = 7;
    m.RootThickness = 0.167;
    m.TipThickness = 0.15;
    m.WingWeight = 3;
    m.TankCount = 2;
    m.FuelDensity = 0.77;

    constexpr double circulation[] = {1.321,  1.3124, 1.2858, 1.2395, 1.1713, 1.0811,
                                      0.9727, 0.8622, 0.7241, 0.5664, 0.447};
    for (std::size_t i = 0; i < ReferenceStation.size(); ++i)
        m.Circulation[ReferenceStation[i]] = circulation[i];

    m.TankStart = {0.1, 0.3, 0, 0};
    m.TankEnd = {0.2, 0.65, 0, 0};
    m.TankStartChord = {2.68, 2.28, 0, 0};
    m.TankEndChord = {2.48, 1.58, 0, 0};
    m.FuelAxisRoot = 2.64;
    m.FuelAxisTip = 4.2;
    m.ComponentCount = 1;
    m.ComponentWeight = {0.89, 0, 0, 0, 0};
    m.ComponentZ = {0.25, 0, 0, 0, 0};
    m.ComponentAxisDistance = {-0.88, 0, 0, 0, 0};
    m.PressureAxisRoot = 1.72;
    m.PressureAxisTip = 3.86;
    m.StiffnessAxisRoot = 2.4;
    m.StiffnessAxisTip = 4.12;
    m.WingCgAxisRoot = 2.2;
    m.WingCgAxisTip = 4;
}
