// SPDX-License-Identifier: GPL-3.0-or-later
// The load computation against worked values: the dialogs' defaults, with the
// eleventh circulation value 0.2832 (half the tenth) where the last segment
// must be the straight line to the tip, and small models that isolate one
// stage's rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "compute/integration.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/failure.h"

namespace {

std::unique_ptr<WingModel> Defaults() {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    return m;
}

// The defaults with the eleventh circulation value halving the tenth, so the
// last segment is one straight line from station 900 to the tip.
std::unique_ptr<WingModel> StraightTipDefaults() {
    auto m = Defaults();
    m->Circulation[950] = 0.2832;
    m->Circulation[1000] = 0;
    InterpolateCirculation(*m);
    return m;
}

std::unique_ptr<WingModel> Computed(std::unique_ptr<WingModel> m) {
    RunComputation(*m);
    return m;
}

// Listings show five decimals; a worked value given to five decimals must
// round to the same five decimals. A value given with more decimals, or
// exactly, is met to 1e-9 (11.113875 lies on a five-decimal tie).
void ExpectWorkedValue(double actual, double expected, bool fiveDecimals, const char* what) {
    if (fiveDecimals)
        EXPECT_EQ(std::round(actual * 1e5), std::round(expected * 1e5)) << what << " = " << actual;
    else
        EXPECT_NEAR(actual, expected, 1e-9) << what;
}

std::string FailureOf(WingModel& m, FailureKind* kind = nullptr) {
    try {
        RunComputation(m);
    } catch (const Failure& f) {
        if (kind) *kind = f.kind();
        return f.what();
    }
    return "no failure";
}

}  // namespace

TEST(SpanGrid, IsAccumulatedInSteps) {
    auto m = Computed(Defaults());
    EXPECT_EQ(m->StationZ[0], 0.0);
    EXPECT_EQ(m->StationZ[500], 0.5000000000000003);
    EXPECT_EQ(m->StationZ[1000], 1.0000000000000007);
    // The step is 0.001 held at extended precision: a double step would give
    // 0.010000000000000002 at station 10.
    EXPECT_EQ(m->StationZ[9], 0.009);
    EXPECT_EQ(m->StationZ[10], 0.009999999999999998);
}

TEST(DerivedScalars, DefaultsAndNoSweep) {
    auto m = Computed(Defaults());
    EXPECT_EQ(m->LimitLoad, 114.0);
    EXPECT_EQ(m->DesignLoad, 171.0);
    EXPECT_NEAR(m->SweepRadians, 0.12216944, 5e-9);
    EXPECT_NEAR(m->CosSweep, 0.99254659, 5e-9);  // exact pi would give 0.99254615
    EXPECT_EQ(m->SweepAngle, 7.0);

    auto straight = Defaults();
    straight->SweepAngle = 0;
    RunComputation(*straight);
    EXPECT_EQ(straight->SweepRadians, 0.0);
    EXPECT_EQ(straight->CosSweep, 1.0);
    EXPECT_EQ(straight->SweptCirculation, straight->Circulation);
}

TEST(Circulation, FillsBetweenReferenceStations) {
    auto m = Defaults();
    InterpolateCirculation(*m);
    EXPECT_NEAR(m->Circulation[50], 1.3167, 1e-12);
    EXPECT_NEAR(m->Circulation[150], 1.2991, 1e-12);
    // The eleventh entered value stays at station 950 and both halves of the
    // last segment are straight: 900 -> 950 -> tip.
    EXPECT_EQ(m->Circulation[950], 0.447);
    EXPECT_NEAR(m->Circulation[925], (0.5664 + 0.447) / 2, 1e-12);
    EXPECT_NEAR(m->Circulation[975], 0.447 / 2, 1e-12);
    EXPECT_EQ(m->Circulation[1000], 0.0);
}

// The computation reads only the eleven entered values: whatever the other
// stations held before, it completes them as the dialog's OK does.
TEST(Circulation, ComputationCompletesItFromTheEnteredValues) {
    auto completed = Defaults();
    InterpolateCirculation(*completed);
    RunComputation(*completed);

    auto stale = Defaults();
    stale->Circulation.fill(99.0);
    for (std::size_t i = 0; i < ReferenceStation.size(); ++i)
        stale->Circulation[ReferenceStation[i]] = completed->Circulation[ReferenceStation[i]];
    RunComputation(*stale);
    EXPECT_EQ(stale->Circulation, completed->Circulation);
    EXPECT_EQ(stale->AeroShear, completed->AeroShear);
    EXPECT_EQ(stale->BendingMoment, completed->BendingMoment);
}

TEST(Circulation, EleventhValueChangesTheLoads) {
    auto halved = Computed(StraightTipDefaults());
    auto entered = Computed(Defaults());
    EXPECT_GT(entered->AeroShear[0], halved->AeroShear[0]);
}

struct WorkedValue {
    const char* what;
    const Distribution& (*field)(const WingModel&);
    int station;
    double expected;
    bool fiveDecimals = true;
};

class StraightTipWorkedValues : public testing::TestWithParam<WorkedValue> {};

TEST_P(StraightTipWorkedValues, MatchToFiveDecimals) {
    static auto m = Computed(StraightTipDefaults());
    const auto& p = GetParam();
    ExpectWorkedValue(p.field(*m)[p.station], p.expected, p.fiveDecimals, p.what);
}

#define FIELD(name) [](const WingModel& m) -> const Distribution& { return m.name; }

INSTANTIATE_TEST_SUITE_P(
    AeroAndWingWeight, StraightTipWorkedValues,
    testing::Values(WorkedValue{"SweptCirculation[0]", FIELD(SweptCirculation), 0, 1.31590},
                    WorkedValue{"AeroLoad[0]", FIELD(AeroLoad), 0, 6.08160},
                    WorkedValue{"AeroShear[0]", FIELD(AeroShear), 0, 84.43184},
                    WorkedValue{"AeroMoment[0]", FIELD(AeroMoment), 0, 644.25487},
                    WorkedValue{"AeroLoad[500]", FIELD(AeroLoad), 500, 4.99925},
                    WorkedValue{"AeroShear[500]", FIELD(AeroShear), 500, 31.41873},
                    WorkedValue{"AeroMoment[500]", FIELD(AeroMoment), 500, 116.08203},
                    WorkedValue{"WingWeightLoad[0]", FIELD(WingWeightLoad), 0, 0.48013},
                    WorkedValue{"WingWeightShear[0]", FIELD(WingWeightShear), 0, 6.66567},
                    WorkedValue{"WingWeightMoment[0]", FIELD(WingWeightMoment), 0, 50.86223},
                    WorkedValue{"WingWeightLoad[500]", FIELD(WingWeightLoad), 500, 0.39468},
                    WorkedValue{"WingWeightShear[500]", FIELD(WingWeightShear), 500, 2.48043},
                    WorkedValue{"WingWeightMoment[500]", FIELD(WingWeightMoment), 500, 9.16437}));

class DefaultWorkedValues : public testing::TestWithParam<WorkedValue> {};

TEST_P(DefaultWorkedValues, MatchToFiveDecimals) {
    static auto m = Computed(Defaults());
    const auto& p = GetParam();
    ExpectWorkedValue(p.field(*m)[p.station], p.expected, p.fiveDecimals, p.what);
}

INSTANTIATE_TEST_SUITE_P(
    TanksComponentsAxes, DefaultWorkedValues,
    testing::Values(WorkedValue{"TankLoad[0][100]", FIELD(TankLoad[0]), 100, 7.04876},
                    WorkedValue{"TankLoad[0][200]", FIELD(TankLoad[0]), 200, 5.99453},
                    WorkedValue{"TankLoad[0][201]", FIELD(TankLoad[0]), 201, 0},
                    WorkedValue{"TankLoad[0][650]", FIELD(TankLoad[0]), 650, 2.38034},
                    WorkedValue{"TankLoad[0][651]", FIELD(TankLoad[0]), 651, 0},
                    WorkedValue{"TankShear[0]", FIELD(TankShear), 0, 35.47609},
                    WorkedValue{"TankShear[100]", FIELD(TankShear), 100, 35.47609},
                    WorkedValue{"TankShear[200]", FIELD(TankShear), 200, 23.42572},
                    WorkedValue{"TankShear[300]", FIELD(TankShear), 300, 23.42572},
                    WorkedValue{"TankShear[650]", FIELD(TankShear), 650, 0},
                    WorkedValue{"TankMoment[0]", FIELD(TankMoment), 0, 229.72605},
                    WorkedValue{"TankMoment[650]", FIELD(TankMoment), 650, 0},
                    WorkedValue{"TankAxisMoment[0]", FIELD(TankAxisMoment), 0, 113.02838},
                    WorkedValue{"TankAxisMoment[100]", FIELD(TankAxisMoment), 100, 113.02838},
                    WorkedValue{"TankAxisMoment[200]", FIELD(TankAxisMoment), 200, 78.42095},
                    WorkedValue{"TankAxisMoment[300]", FIELD(TankAxisMoment), 300, 78.42095},
                    WorkedValue{"TankAxisMoment[650]", FIELD(TankAxisMoment), 650, 0},
                    WorkedValue{"ComponentShear[0][0]", FIELD(ComponentShear[0]), 0, 4.005, false},
                    WorkedValue{"ComponentShear[0][250]", FIELD(ComponentShear[0]), 250, 4.005, false},
                    WorkedValue{"ComponentShear[0][251]", FIELD(ComponentShear[0]), 251, 0},
                    WorkedValue{"ComponentMoment[0][0]", FIELD(ComponentMoment[0]), 0, 18.523125, false},
                    WorkedValue{"ComponentMoment[0][100]", FIELD(ComponentMoment[0]), 100, 11.113875, false},
                    WorkedValue{"ComponentMoment[0][251]", FIELD(ComponentMoment[0]), 251, 0},
                    WorkedValue{"ComponentAxisMoment[0]", FIELD(ComponentAxisMoment), 0, -3.5244, false},
                    WorkedValue{"ComponentAxisMoment[250]", FIELD(ComponentAxisMoment), 250, -3.5244, false},
                    WorkedValue{"ComponentAxisMoment[251]", FIELD(ComponentAxisMoment), 251, 0}));

// --- Floating-point faults stop the computation where they happen ---

bool AllFinite(const WingModel& m) {
    for (const auto* d : {&m.SweptCirculation, &m.AeroLoad, &m.AeroShear, &m.AeroMoment,
                          &m.WingWeightLoad, &m.WingWeightShear, &m.WingWeightMoment,
                          &m.TankLoad[0], &m.TankShear, &m.TankMoment, &m.TotalShear,
                          &m.TotalMoment, &m.TotalAxisMoment, &m.BendingMoment, &m.TwistingMoment})
        for (double v : *d)
            if (!std::isfinite(v)) return false;
    return std::isfinite(m.LimitLoad) && std::isfinite(m.DesignLoad);
}

struct FaultCase {
    const char* name;
    void (*change)(WingModel&);
    const char* text;
    FailureKind kind;
};

class ComputationFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ComputationFaults, StopWithTheirTextAndLeaveNoNonFiniteValue) {
    auto m = Defaults();
    GetParam().change(*m);
    FailureKind kind{};
    EXPECT_EQ(FailureOf(*m, &kind), GetParam().text);
    EXPECT_EQ(kind, GetParam().kind);
    EXPECT_TRUE(AllFinite(*m));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ComputationFaults,
    testing::Values(
        FaultCase{"SpanZero", [](WingModel& m) { m.Span = 0; }, "Floating point division by zero",
                  FailureKind::DivisionByZero},
        FaultCase{"TakeoffWeightZero", [](WingModel& m) { m.TakeoffWeight = 0; },
                  "Invalid floating point operation", FailureKind::InvalidOperation},
        FaultCase{"TankOfZeroLength", [](WingModel& m) { m.TankEnd[1] = m.TankStart[1]; },
                  "Floating point division by zero", FailureKind::DivisionByZero},
        FaultCase{"DesignLoadTooLarge", [](WingModel& m) { m.TakeoffWeight = 1e308; },
                  "Floating point overflow", FailureKind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputationFaults, KeepWhatWasStoredBeforeTheFault) {
    auto m = Defaults();
    m->Span = 0;
    FailureOf(*m);
    EXPECT_EQ(m->DesignLoad, 171.0);
    EXPECT_EQ(m->StationZ[1000], 1.0000000000000007);
    EXPECT_NEAR(m->SweptCirculation[0], 1.31590, 5e-6);  // step 1 of station 0 ran
    EXPECT_EQ(m->AeroLoad[0], 0.0);                    // the division at station 0 did not

    auto o = Defaults();
    o->TakeoffWeight = 1e308;
    FailureOf(*o);
    EXPECT_EQ(o->LimitLoad, 0.0);  // 3e308 never reached the record
}

TEST(ComputationFaults, SweepOfNinetyDegreesIsNoFault) {
    auto m = Defaults();
    m->SweepAngle = 90;
    EXPECT_EQ(FailureOf(*m), "no failure");
    EXPECT_NEAR(m->SweepRadians, 1.57075, 1e-12);
    EXPECT_GT(m->CosSweep, 0.0);
}

// --- Counts that have no room in the record are refused ---

TEST(Counts, OutOfRangeAreRefusedBeforeAnythingIsComputed) {
    const struct {
        int tanks, components;
        const char* mentions;
    } cases[] = {{5, 1, "баков 5"}, {-1, 1, "баков -1"}, {2, 6, "агрегатов 6"}, {2, -3, "агрегатов -3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mentions);
        auto m = Defaults();
        m->TankCount = c.tanks;
        m->ComponentCount = c.components;
        FailureKind kind{};
        const std::string text = FailureOf(*m, &kind);
        EXPECT_NE(text.find(c.mentions), std::string::npos) << text;
        EXPECT_EQ(kind, FailureKind::CountOutOfRange);
        EXPECT_EQ(m->DesignLoad, 0.0);
    }
}

// --- Integration from the tip ---

TEST(IntegrateFromTip, ConstantAndZeroDistributions) {
    auto m = Defaults();
    ComputeSpanGrid(*m);
    Distribution y;
    Increments inc;
    Distribution r;
    y.fill(2.5);
    IntegrateFromTip(*m, y, inc, r);
    const auto& z = m->StationZ;
    for (int j : {0, 1, 250, 500, 999})
        EXPECT_NEAR(r[j], 2.5 * (z[1000] - z[j]) * m->Span / 2, 1e-11) << j;
    EXPECT_EQ(r[1000], 0.0);
    EXPECT_EQ(r[999], inc[999]);

    y.fill(0);
    IntegrateFromTip(*m, y, inc, r);
    for (double v : r) ASSERT_EQ(v, 0.0);
}

TEST(TipStations, AreZeroAfterEveryComputation) {
    auto m = Defaults();
    m->ComponentZ[0] = 1.0;  // a component at the tip
    RunComputation(*m);
    for (const auto* d : {&m->AeroShear, &m->AeroMoment, &m->WingWeightShear, &m->WingWeightMoment,
                          &m->TankShear, &m->TankMoment, &m->TotalAxisMoment, &m->BendingMoment,
                          &m->TwistingMoment, &m->StiffnessAxisMoment})
        EXPECT_EQ((*d)[1000], 0.0);
    EXPECT_NE(m->ComponentAxisMoment[1000], 0.0);
    EXPECT_EQ(m->ComponentShear[0][1000], 4.005);
    EXPECT_EQ(m->TotalShear[1000], -4.005);
}

// --- Stage rules ---

TEST(WingWeight, ScalesTheAerodynamicLoads) {
    auto m = Defaults();
    m->WingWeight = m->TakeoffWeight;
    RunComputation(*m);
    for (int k : {0, 333, 999}) {
        EXPECT_NEAR(m->WingWeightLoad[k], m->AeroLoad[k], 1e-13);
        EXPECT_NEAR(m->WingWeightShear[k], m->AeroShear[k], 1e-12);
        EXPECT_NEAR(m->WingWeightMoment[k], m->AeroMoment[k], 1e-10);
    }
}

TEST(Tanks, BoundaryTolerance) {
    const struct {
        double start;
        bool includesStation100;
    } cases[] = {{0.1, true}, {0.100005, true}, {0.10002, false}};
    for (const auto& c : cases) {
        auto m = Defaults();
        m->TankStart[0] = c.start;
        RunComputation(*m);
        EXPECT_EQ(m->TankLoad[0][100] != 0.0, c.includesStation100) << c.start;
    }
}

// A run without tanks or components after a run with them leaves nothing of
// theirs behind, and the totals lose exactly their part.
TEST(Rerun, WithoutTanksOrComponentsClearsTheirDistributions) {
    const struct {
        const char* name;
        int tanks, components;
        std::vector<const Distribution* (*)(const WingModel&)> cleared;
    } cases[] = {
        {"no tanks", 0, 1,
         {[](const WingModel& m) { return &m.TankLoad[0]; }, [](const WingModel& m) { return &m.TankShear; },
          [](const WingModel& m) { return &m.TankMoment; }, [](const WingModel& m) { return &m.TankAxisMoment; }}},
        {"no components", 2, 0,
         {[](const WingModel& m) { return &m.ComponentShear[0]; },
          [](const WingModel& m) { return &m.ComponentMoment[0]; },
          [](const WingModel& m) { return &m.ComponentAxisMoment; }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto with = Computed(Defaults());
        auto without = std::make_unique<WingModel>(*with);
        without->TankCount = c.tanks;
        without->ComponentCount = c.components;
        RunComputation(*without);
        for (auto field : c.cleared)
            for (double v : *field(*without)) ASSERT_EQ(v, 0.0);
        // The part the removed group took from each total.
        const bool tanks = c.tanks == 0;
        for (int k : {0, 150, 250, 400, 999}) {
            const double shear = tanks ? with->TankShear[k] : with->ComponentShear[0][k];
            const double moment = tanks ? with->TankMoment[k] : with->ComponentMoment[0][k];
            const double axis = tanks ? with->TankAxisMoment[k] : with->ComponentAxisMoment[k];
            EXPECT_NEAR(without->TotalShear[k] - with->TotalShear[k], shear, 1e-12) << k;
            EXPECT_NEAR(without->TotalMoment[k] - with->TotalMoment[k], moment, 1e-10) << k;
            EXPECT_NEAR(without->TotalAxisMoment[k] - with->TotalAxisMoment[k], axis, 1e-10) << k;
        }
    }
}

TEST(Tanks, OverlappingTanksEachIntegrateTheirOwnFuel) {
    // The same tank twice: the total load is doubled, and so is the shear,
    // because each tank integrates only its own load.
    auto m = Defaults();
    m->TankCount = 2;
    m->TankStart = {0.1, 0.1, 0, 0};
    m->TankEnd = {0.2, 0.2, 0, 0};
    m->TankStartChord = {2.68, 2.68, 0, 0};
    m->TankEndChord = {2.48, 2.48, 0, 0};
    RunComputation(*m);
    auto single = Defaults();
    single->TankCount = 1;
    RunComputation(*single);
    EXPECT_NEAR(m->TankLoad[0][150], 2 * single->TankLoad[0][150], 1e-12);
    EXPECT_NEAR(m->TankShear[0], 2 * single->TankShear[0], 1e-12);
    EXPECT_NEAR(m->TankMoment[0], 2 * single->TankMoment[0], 1e-10);
}

// --- Fuel of a wing of constant section against closed-form values ---
//
// With equal root and tip chords and thicknesses and tanks of constant width
// on the 0.001 grid, tank t carries w_t = thickness * chord * width_t *
// density * safety factor * load factor per metre. The shear at z is the
// weight of the fuel outboard of z and the moment its moment about z; the
// trapezoid rule is exact for both, so they hold to rounding wherever the
// tanks lie, overlapping, touching or apart.

struct FuelCase {
    const char* name;
    int count;
    std::array<double, MaxTanks> start, end, width;
};

void PrintTo(const FuelCase& c, std::ostream* os) { *os << c.name; }

class ConstantSectionFuel : public testing::TestWithParam<FuelCase> {};

TEST_P(ConstantSectionFuel, ShearAndMomentAreTheFuelsWeightAndItsMoment) {
    const FuelCase& c = GetParam();
    auto m = Defaults();
    m->RootChord = m->TipChord = 3;
    m->RootThickness = m->TipThickness = 0.15;
    m->TankCount = c.count;
    m->TankStart = c.start;
    m->TankEnd = c.end;
    m->TankStartChord = m->TankEndChord = c.width;
    RunComputation(*m);

    const double factors = 1.5 * 0.77 * 3, halfSpan = 37.0 / 2;
    const double rootShear = [&] {
        double weight = 0;
        for (int t = 0; t < c.count; ++t) weight += 0.15 * 3 * c.width[t] * factors * (c.end[t] - c.start[t]) * halfSpan;
        return weight;
    }();
    for (int k = 0; k < StationCount; ++k) {
        const double z = m->StationZ[k];
        double load = 0, shear = 0, moment = 0;
        for (int t = 0; t < c.count; ++t) {
            const double w = 0.15 * 3 * c.width[t] * factors;
            if (c.start[t] - 1e-5 <= z && z <= c.end[t] + 1e-5) load += w;
            if (z >= c.end[t]) continue;
            const double from = std::max(c.start[t], z);
            shear += w * (c.end[t] - from) * halfSpan;
            moment += w * ((c.end[t] - z) * (c.end[t] - z) - (from - z) * (from - z)) / 2 * halfSpan * halfSpan;
        }
        // Row 0 of the load is still the total of all tanks.
        ASSERT_NEAR(m->TankLoad[0][k], load, 1e-12 * load) << "station " << k;
        ASSERT_NEAR(m->TankShear[k], shear, 1e-12 * rootShear) << "station " << k;
        ASSERT_NEAR(m->TankMoment[k], moment, 1e-12 * rootShear * halfSpan) << "station " << k;
    }
    EXPECT_NEAR(m->TankShear[0], rootShear, 1e-12 * rootShear);
}

INSTANTIATE_TEST_SUITE_P(
    Tanks, ConstantSectionFuel,
    testing::Values(FuelCase{"Overlapping", 2, {0.2, 0.4}, {0.5, 0.6}, {2, 1}},
                    FuelCase{"Touching", 2, {0.2, 0.35}, {0.35, 0.5}, {2, 1}},
                    FuelCase{"Apart", 2, {0.1, 0.3}, {0.2, 0.65}, {2, 1}},
                    // Tank 1 lies inside tank 0, tank 2 touches both tank 1 and
                    // tank 3, and tank 3 reaches the tip.
                    FuelCase{"FourTanks", 4, {0.1, 0.2, 0.3, 0.5}, {0.4, 0.3, 0.5, 1.0}, {2, 1, 0.5, 1.5}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A component loads the same stations in its shear, moment and axis moment ---
//
// No sweep, and every characteristic line and the component at the same
// distance from the reference axis: the twisting moment of every load group,
// the component's included, is 0 at every station. A component that loaded a
// station in its shear but not in its moment about the axis would show there
// as a spike of its force times the distance.

class ComponentStations : public testing::TestWithParam<double> {};

TEST_P(ComponentStations, ShearAndAxisMomentAgreeSoTheTwistIsZero) {
    const double position = GetParam();
    auto m = Defaults();
    m->SweepAngle = 0;
    m->ComponentWeight[0] = 2;
    m->ComponentZ[0] = position;
    m->ComponentAxisDistance[0] = 2.4;
    for (double WingModel::*line : {&WingModel::PressureAxisRoot, &WingModel::PressureAxisTip,
                                    &WingModel::WingCgAxisRoot, &WingModel::WingCgAxisTip,
                                    &WingModel::FuelAxisRoot, &WingModel::FuelAxisTip,
                                    &WingModel::StiffnessAxisRoot, &WingModel::StiffnessAxisTip})
        (*m).*line = 2.4;
    RunComputation(*m);
    for (int k = 0; k < StationCount; ++k) {
        ASSERT_EQ(m->ComponentShear[0][k] != 0.0, m->ComponentAxisMoment[k] != 0.0) << "station " << k;
        ASSERT_EQ(m->ComponentShear[0][k] != 0.0, m->StationZ[k] < position + 1e-5) << "station " << k;
        ASSERT_NEAR(m->TwistingMoment[k], 0.0, 1e-9) << "station " << k;
    }
}

// On the grid; 0.00005 inboard of station 401, which it no longer loads;
// 0.000005 inboard of station 400, which it still loads; at the tip.
INSTANTIATE_TEST_SUITE_P(Positions, ComponentStations, testing::Values(0.4, 0.40095, 0.399995, 1.0));

TEST(Components, OffGridComponentAndFiveComponents) {
    // Station 251 lies 0.00005 outboard of it: no station beyond 1e-5 is loaded,
    // in the shear and moment as in the moment about the reference axis.
    auto m = Defaults();
    m->ComponentZ[0] = 0.25095;
    RunComputation(*m);
    EXPECT_EQ(m->ComponentShear[0][250], 4.005);
    EXPECT_NEAR(m->ComponentMoment[0][250], 4.005 * 0.00095 * 37 / 2, 1e-12);
    EXPECT_EQ(m->ComponentShear[0][251], 0.0);
    EXPECT_EQ(m->ComponentMoment[0][251], 0.0);
    EXPECT_EQ(m->ComponentAxisMoment[251], 0.0);
    EXPECT_NE(m->ComponentAxisMoment[250], 0.0);

    auto five = Defaults();
    five->ComponentCount = 5;
    five->ComponentWeight = {1, 2, 3, 4, 5};
    five->ComponentZ = {0.1, 0.2, 0.3, 0.4, 0.5};
    five->ComponentAxisDistance = {1, 1, 1, 1, 1};
    RunComputation(*five);
    const double g = 3 * 1.5;
    EXPECT_NEAR(five->ComponentShear[0][0], g * 15, 1e-12);
    EXPECT_NEAR(five->ComponentShear[0][450], g * 5, 1e-12);  // only the fifth is outboard
    EXPECT_NEAR(five->ComponentShear[4][0], g * 5, 1e-12);
    EXPECT_NEAR(five->ComponentMoment[0][0], g * (0.1 + 0.4 + 0.9 + 1.6 + 2.5) * 37 / 2, 1e-9);
}

TEST(BendingAndTwisting, TurnThroughTheSweep) {
    const struct {
        double sweep, twisting, bending;
    } cases[] = {{0, -15, 100}, {7, -27.07478, 97.42667}};
    for (const auto& c : cases) {
        auto m = std::make_unique<WingModel>();
        m->SweepAngle = c.sweep;
        ComputeDerivedScalars(*m);
        m->StiffnessAxisRoot = m->StiffnessAxisTip = 2;
        m->TotalShear[0] = 10;
        m->TotalAxisMoment[0] = 5;
        m->TotalMoment[0] = 100;
        ComputeBendingAndTwisting(*m);
        EXPECT_EQ(m->StiffnessAxisMoment[0], 15.0);
        EXPECT_NEAR(m->TwistingMoment[0], c.twisting, 5e-6) << c.sweep;
        EXPECT_NEAR(m->BendingMoment[0], c.bending, 5e-6) << c.sweep;
    }
}

TEST(RunComputation, RepeatsExactlyAndChangesNoInput) {
    auto first = Computed(Defaults());
    auto second = std::make_unique<WingModel>(*first);
    RunComputation(*second);
    EXPECT_EQ(first->SweepAngle, 7.0);
    EXPECT_EQ(first->BendingMoment, second->BendingMoment);
    EXPECT_EQ(first->TwistingMoment, second->TwistingMoment);
    EXPECT_EQ(first->Circulation, second->Circulation);
}

// --- Each group's moment about the reference axis uses its own shear and line ---

struct AxisGroup {
    const char* name;
    const Distribution& (*shear)(const WingModel&);
    double WingModel::*root;
    double WingModel::*tip;
    const Distribution& (*result)(const WingModel&);
};

class AxisMoments : public testing::TestWithParam<AxisGroup> {};

TEST_P(AxisMoments, FollowTheirOwnShearAndLine) {
    const auto& g = GetParam();
    // All lines apart, so that a group on another line or shear is seen.
    auto base = Defaults();
    base->PressureAxisRoot = 7, base->PressureAxisTip = 8;
    base->WingCgAxisRoot = 9, base->WingCgAxisTip = 10;
    base->FuelAxisRoot = 11, base->FuelAxisTip = 12;

    // A line at the same distance d at root and tip: the moment is the shear times d.
    auto level = std::make_unique<WingModel>(*base);
    (*level).*g.root = 1.5;
    (*level).*g.tip = 1.5;
    RunComputation(*level);
    for (int j : {0, 150, 300, 999})
        EXPECT_NEAR(g.result(*level)[j], g.shear(*level)[j] * 1.5, 1e-9) << j;

    // A sloping line: the last interval's force acts at the line's distance
    // at the interval's midpoint, 1 + 2 * 0.9995 from the axis.
    auto sloping = std::make_unique<WingModel>(*base);
    (*sloping).*g.root = 1;
    (*sloping).*g.tip = 3;
    RunComputation(*sloping);
    const double force = g.shear(*sloping)[999] - g.shear(*sloping)[1000];
    EXPECT_NEAR(g.result(*sloping)[999], force * (1 + 2 * 0.9995), 1e-12 * std::fabs(force) + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, AxisMoments,
    testing::Values(AxisGroup{"Aero", FIELD(AeroShear), &WingModel::PressureAxisRoot,
                              &WingModel::PressureAxisTip, FIELD(AeroAxisMoment)},
                    AxisGroup{"WingWeight", FIELD(WingWeightShear), &WingModel::WingCgAxisRoot,
                              &WingModel::WingCgAxisTip, FIELD(WingWeightAxisMoment)},
                    AxisGroup{"Tanks", FIELD(TankShear), &WingModel::FuelAxisRoot,
                              &WingModel::FuelAxisTip, FIELD(TankAxisMoment)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BendingAndTwisting, StiffnessLineRunsFromRootToTip) {
    auto m = Defaults();
    m->StiffnessAxisRoot = 2;
    m->StiffnessAxisTip = 5;
    RunComputation(*m);
    EXPECT_EQ(m->StiffnessAxisDistance[0], 2.0);
    EXPECT_NEAR(m->StiffnessAxisDistance[500], 3.5, 1e-14);
    EXPECT_NEAR(m->StiffnessAxisDistance[1000], 5.0, 1e-14);
    EXPECT_NEAR(m->StiffnessAxisMoment[0], m->TotalShear[0] * 2 - m->TotalAxisMoment[0], 1e-10);
}
