// SPDX-License-Identifier: GPL-3.0-or-later
// The wing layout geometry: every series of the default wing against points
// worked out by hand, a small wing whose points are exact in binary, the spar
// axes through the walls of tank 1 however the walls slope, the tank and
// component counts, and the floating-point faults that stop the layout.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "compute/stages.h"
#include "compute/wing_layout.h"
#include "input/default_inputs.h"
#include "model/failure.h"

void PrintTo(const LayoutPoint& p, std::ostream* os) { *os << '(' << p.x << ", " << p.y << ')'; }

namespace {

std::unique_ptr<WingModel> Defaults() {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    ComputeDerivedScalars(*m);  // SweepRadians
    return m;
}

// A wing without sweep whose every layout point is a sum of powers of two:
// root chord 4, tip chord 2, span 10, the fuel line 1 from the reference axis
// at the root and 2 at the tip, so y = 3 - z on it.
std::unique_ptr<WingModel> SmallWing() {
    auto m = std::make_unique<WingModel>();
    m->RootChord = 4;
    m->TipChord = 2;
    m->Span = 10;
    m->SweepRadians = 0;
    m->FuelAxisRoot = 1;
    m->FuelAxisTip = 2;
    m->PressureAxisRoot = 1.5;
    m->PressureAxisTip = 2.5;
    m->StiffnessAxisRoot = 2;
    m->StiffnessAxisTip = 2.75;
    m->WingCgAxisRoot = 1.75;
    m->WingCgAxisTip = 2.25;
    m->TankCount = 1;
    m->TankStart[0] = 0.25;
    m->TankEnd[0] = 0.75;
    m->TankStartChord[0] = 1;
    m->TankEndChord[0] = 0.5;
    m->ComponentCount = 1;
    m->ComponentZ[0] = 0.5;
    m->ComponentAxisDistance[0] = -1;
    return m;
}

WingLayout LayoutOf(const WingModel& m) {
    WingLayout layout;
    ComputeWingLayout(m, layout);
    return layout;
}

// x is always an input or 0 or 1, so it must match exactly; y to the
// rounding of the worked decimals.
void ExpectPoints(const LayoutSeries& actual, const LayoutSeries& expected,
                  const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << what << ", point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12) << what << ", point " << i;
    }
}

}  // namespace

// The default wing: b0 = 4.92, bt = 1.64, L = 37, sweep 3.1415 * 7 / 180 rad,
// so T = tan(sweep) * 18.5 = 2.2714467126672608; the fuel line
// y = 4.92 - (2.64 + 1.56 z).
TEST(WingLayoutGeometry, DefaultWing) {
    const WingLayout layout = LayoutOf(*Defaults());
    const double T = 2.2714467126672608;
    const double tipLeadingEdge = 3.69 - T + 0.41;

    ExpectPoints(layout.quarterChordLine, {{0, 3.69}, {1, 3.69 - T}}, "quarter-chord line");
    ExpectPoints(layout.outline,
                 {{0, 0}, {0, 4.92}, {1, tipLeadingEdge}, {1, tipLeadingEdge - 1.64}}, "outline");
    ExpectPoints(layout.trailingEdge, {{1, tipLeadingEdge - 1.64}, {0, 0}}, "trailing edge");
    ExpectPoints(layout.fuelCgLine, {{0, 2.28}, {1, 0.72}}, "fuel line");
    ExpectPoints(layout.pressureCentreLine, {{0, 3.2}, {1, 1.06}}, "pressure line");
    ExpectPoints(layout.stiffnessCentreLine, {{0, 2.52}, {1, 0.8}}, "stiffness line");
    ExpectPoints(layout.wingCgLine, {{0, 2.72}, {1, 0.92}}, "wing gravity line");

    // Tank 1: fuel line 2.124 at 0.1 and 1.968 at 0.2, chords 2.68 and 2.48.
    ExpectPoints(layout.tanks[0].sides, {{0.1, 0.784}, {0.1, 3.464}, {0.2, 3.208}, {0.2, 0.728}},
                 "tank 1");
    ExpectPoints(layout.tanks[0].rearWall, {{0.1, 0.784}, {0.2, 0.728}}, "tank 1 rear wall");
    // Tank 2: fuel line 1.812 at 0.3 and 1.266 at 0.65, chords 2.28 and 1.58.
    ExpectPoints(layout.tanks[1].sides, {{0.3, 0.672}, {0.3, 2.952}, {0.65, 2.056}, {0.65, 0.476}},
                 "tank 2");
    ExpectPoints(layout.tanks[1].rearWall, {{0.3, 0.672}, {0.65, 0.476}}, "tank 2 rear wall");
    for (int i = 2; i < MaxTanks; ++i) {
        EXPECT_TRUE(layout.tanks[i].sides.empty()) << "tank " << i + 1;
        EXPECT_TRUE(layout.tanks[i].rearWall.empty()) << "tank " << i + 1;
    }

    // Front wall of tank 1 falls by 0.256 over 0.1: 3.464 + 0.256 at the
    // root, 3.72 - 2.56 at the tip. Rear wall falls by 0.056 over 0.1.
    ExpectPoints(layout.frontSparAxis, {{0, 3.72}, {1, 1.16}}, "front spar axis");
    ExpectPoints(layout.rearSparAxis, {{0, 0.84}, {1, 0.28}}, "rear spar axis");

    ExpectPoints(layout.components[0], {{0.25, 5.8}}, "component 1");
    for (int i = 1; i < MaxComponents; ++i)
        EXPECT_TRUE(layout.components[i].empty()) << "component " << i + 1;
    ExpectPoints(layout.referenceAxis, {{0, 4.92}, {1, 4.92}}, "reference axis");
}

// Without sweep the quarter-chord line runs at 0.75 b0 over the whole span
// and the tip's leading edge lies a quarter tip chord ahead of it. Every
// value is exact, so the points must be equal, not only close.
TEST(WingLayoutGeometry, SmallWingIsExact) {
    const WingLayout layout = LayoutOf(*SmallWing());
    using S = LayoutSeries;
    EXPECT_EQ(layout.quarterChordLine, (S{{0, 3}, {1, 3}}));
    EXPECT_EQ(layout.outline, (S{{0, 0}, {0, 4}, {1, 3.5}, {1, 1.5}}));
    EXPECT_EQ(layout.trailingEdge, (S{{1, 1.5}, {0, 0}}));
    EXPECT_EQ(layout.fuelCgLine, (S{{0, 3}, {1, 2}}));
    EXPECT_EQ(layout.pressureCentreLine, (S{{0, 2.5}, {1, 1.5}}));
    EXPECT_EQ(layout.stiffnessCentreLine, (S{{0, 2}, {1, 1.25}}));
    EXPECT_EQ(layout.wingCgLine, (S{{0, 2.25}, {1, 1.75}}));
    // Fuel line 2.75 at the start, 2.25 at the end.
    EXPECT_EQ(layout.tanks[0].sides, (S{{0.25, 2.25}, {0.25, 3.25}, {0.75, 2.5}, {0.75, 2}}));
    EXPECT_EQ(layout.tanks[0].rearWall, (S{{0.25, 2.25}, {0.75, 2}}));
    EXPECT_TRUE(layout.tanks[1].sides.empty());
    // Front wall slope -1.5, rear wall slope -0.5.
    EXPECT_EQ(layout.frontSparAxis, (S{{0, 3.625}, {1, 2.125}}));
    EXPECT_EQ(layout.rearSparAxis, (S{{0, 2.375}, {1, 1.875}}));
    EXPECT_EQ(layout.components[0], (S{{0.5, 5}}));
    EXPECT_EQ(layout.referenceAxis, (S{{0, 4}, {1, 4}}));
}

// The spar axes are the lines through the corners of tank 1's front and rear
// walls, whichever way the rear wall slopes and whichever end is entered
// first. On the small wing, with its fuel line sloped or parallel to the span.
struct SparCase {
    const char* name;
    bool fuelLineParallel;  // at y = 3 over the whole span, else y = 3 - z
    double start, end, startChord, endChord;
    LayoutSeries front, rear;
};

void PrintTo(const SparCase& c, std::ostream* os) { *os << c.name; }

class SparAxes : public testing::TestWithParam<SparCase> {};

TEST_P(SparAxes, RunThroughTheWallCorners) {
    const SparCase& c = GetParam();
    auto m = SmallWing();
    if (c.fuelLineParallel) m->FuelAxisTip = m->FuelAxisRoot;
    m->TankStart[0] = c.start;
    m->TankEnd[0] = c.end;
    m->TankStartChord[0] = c.startChord;
    m->TankEndChord[0] = c.endChord;
    const WingLayout layout = LayoutOf(*m);
    EXPECT_EQ(layout.frontSparAxis, c.front);
    EXPECT_EQ(layout.rearSparAxis, c.rear);
}

INSTANTIATE_TEST_SUITE_P(
    WallSlopes, SparAxes,
    testing::Values(
        // Rear corners (0.25, 2.5) and (0.75, 2.75), front (0.25, 3.5) and (0.75, 3.25).
        SparCase{"RearWallRising", true, 0.25, 0.75, 1, 0.5, {{0, 3.625}, {1, 3.125}},
                 {{0, 2.375}, {1, 2.875}}},
        // The same tank entered from its tip end: the same lines.
        SparCase{"EnteredTipToRoot", true, 0.75, 0.25, 0.5, 1, {{0, 3.625}, {1, 3.125}},
                 {{0, 2.375}, {1, 2.875}}},
        // Rear corners (0.25, 2.75) and (0.75, 2.5), front (0.25, 3.25) and (0.75, 3.5).
        SparCase{"RearWallFalling", true, 0.25, 0.75, 0.5, 1, {{0, 3.125}, {1, 3.625}},
                 {{0, 2.875}, {1, 2.375}}},
        // Rear corners both at 2 on the sloped fuel line: G = 0, a level axis.
        SparCase{"RearWallLevel", false, 0.25, 0.75, 1.5, 0.5, {{0, 4}, {1, 2}},
                 {{0, 2}, {1, 2}}}),
    [](const testing::TestParamInfo<SparCase>& info) { return std::string(info.param.name); });

// Tanks and components beyond their counts stay empty, counts outside 0..4
// and 0..5 draw none or all, and the spar axes come with tank 1. A layout
// computed before is replaced, not added to.
struct CountCase {
    const char* name;
    int tankCount, componentCount;
    int tanksDrawn, componentsDrawn;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class LayoutCounts : public testing::TestWithParam<CountCase> {};

TEST_P(LayoutCounts, DrawTheCountedTanksAndComponents) {
    const CountCase& c = GetParam();
    auto m = Defaults();
    m->TankStart = {0.1, 0.3, 0.7, 0.85};
    m->TankEnd = {0.2, 0.65, 0.8, 0.95};
    m->TankStartChord = {2.68, 2.28, 1.2, 1.0};
    m->TankEndChord = {2.48, 1.58, 1.1, 0.9};
    m->ComponentZ = {0.25, 0.4, 0.5, 0.6, 0.7};
    m->TankCount = MaxTanks;
    m->ComponentCount = MaxComponents;
    WingLayout layout;
    ComputeWingLayout(*m, layout);

    m->TankCount = c.tankCount;
    m->ComponentCount = c.componentCount;
    ComputeWingLayout(*m, layout);
    for (int i = 0; i < MaxTanks; ++i) {
        EXPECT_EQ(layout.tanks[i].sides.size(), i < c.tanksDrawn ? 4u : 0u) << "tank " << i + 1;
        EXPECT_EQ(layout.tanks[i].rearWall.size(), i < c.tanksDrawn ? 2u : 0u) << "tank " << i + 1;
    }
    EXPECT_EQ(layout.frontSparAxis.size(), c.tanksDrawn > 0 ? 2u : 0u);
    EXPECT_EQ(layout.rearSparAxis.size(), c.tanksDrawn > 0 ? 2u : 0u);
    for (int i = 0; i < MaxComponents; ++i)
        EXPECT_EQ(layout.components[i].size(), i < c.componentsDrawn ? 1u : 0u)
            << "component " << i + 1;
    // Outline, characteristic lines and the reference axis are always drawn.
    for (const LayoutSeries* s :
         {&layout.quarterChordLine, &layout.trailingEdge, &layout.fuelCgLine,
          &layout.pressureCentreLine, &layout.stiffnessCentreLine, &layout.wingCgLine,
          &layout.referenceAxis})
        EXPECT_EQ(s->size(), 2u);
    EXPECT_EQ(layout.outline.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LayoutCounts,
    testing::Values(CountCase{"None", 0, 0, 0, 0}, CountCase{"DefaultCounts", 2, 1, 2, 1},
                    CountCase{"OneTankThreeComponents", 1, 3, 1, 3}, CountCase{"All", 4, 5, 4, 5},
                    CountCase{"Negative", -1, -3, 0, 0}, CountCase{"AboveTheSlots", 9, 8, 4, 5}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Tank 1 of the default wing changed so that its spar axes divide by zero,
// take 0 / 0 or overflow. The layout stops there with the fault's text: the
// outline, the lines and tank 1 are in the layout, the spar axes, tank 2,
// the component and the reference axis are not.
struct FaultCase {
    const char* name;
    double start, end, startChord, endChord, span;
    const char* text;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LayoutFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(LayoutFaults, StopAtTheSparAxes) {
    const FaultCase& c = GetParam();
    auto m = Defaults();
    m->TankStart[0] = c.start;
    m->TankEnd[0] = c.end;
    m->TankStartChord[0] = c.startChord;
    m->TankEndChord[0] = c.endChord;
    m->Span = c.span;

    WingLayout layout;
    try {
        ComputeWingLayout(*m, layout);
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), c.text);
    }
    EXPECT_EQ(layout.outline.size(), 4u);
    EXPECT_EQ(layout.wingCgLine.size(), 2u);
    EXPECT_EQ(layout.tanks[0].sides.size(), 4u);
    EXPECT_EQ(layout.tanks[0].rearWall.size(), 2u);
    EXPECT_TRUE(layout.frontSparAxis.empty());
    EXPECT_TRUE(layout.rearSparAxis.empty());
    EXPECT_TRUE(layout.tanks[1].sides.empty());
    EXPECT_TRUE(layout.components[0].empty());
    EXPECT_TRUE(layout.referenceAxis.empty());
}

INSTANTIATE_TEST_SUITE_P(
    SparAxisFaults, LayoutFaults,
    testing::Values(
        // (walls' difference × ze) / 0
        FaultCase{"NoLengthWallsDiffer", 0.1, 0.1, 2.68, 2.48, 37, FailureText::DivisionByZero},
        // Equal chords: the front wall's difference is 0 as well, 0 / 0.
        FaultCase{"NoLengthEqualChords", 0.1, 0.1, 2.68, 2.68, 37, FailureText::InvalidOperation},
        // s1 = ((B × L) / 2) / ((ze × L) / 2) with ze = 0 and B = 0.
        FaultCase{"EndingAtTheRoot", 0.1, 0.0, 2.68, 2.48, 37, FailureText::InvalidOperation},
        // s1 with L = 0.
        FaultCase{"ZeroSpan", 0.1, 0.2, 2.68, 2.48, 0, FailureText::InvalidOperation},
        // B = (1e308 × 0.2) / 0.1 lies beyond the largest double.
        FaultCase{"RootRiseOverflows", 0.1, 0.2, 1e308, -1e308, 37, FailureText::Overflow}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });
