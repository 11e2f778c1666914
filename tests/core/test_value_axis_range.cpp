// SPDX-License-Identifier: GPL-3.0-or-later
// The value axis of the diagrams: every value in view shown, negative ones on
// an axis that starts at 0 too, rounding noise shown as 0, and never a range
// that a painter or a vector file cannot draw.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/diagram_table.h"
#include "output/value_axis_range.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Max = std::numeric_limits<double>::max();

struct AxisCase {
    const char* name;
    std::vector<double> inView;
    double scale;
    bool fromZero;
    double lower, upper;
};

class FitValueAxisRangeCases : public testing::TestWithParam<AxisCase> {};

TEST_P(FitValueAxisRangeCases, ShowsTheValues) {
    const AxisCase& c = GetParam();
    const ValueAxisRange range = FitValueAxisRange(c.inView, c.scale, c.fromZero);
    EXPECT_DOUBLE_EQ(range.lower, c.lower);
    EXPECT_DOUBLE_EQ(range.upper, c.upper);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitValueAxisRangeCases,
    testing::Values(
        AxisCase{"PositiveFromZero", {2, 5, 3}, 5, true, 0, 5},
        AxisCase{"NegativeFromZeroGoesBelowZero", {-2, -5, -3}, 5, true, -5, 0},
        AxisCase{"BothSignsFromZero", {-2, 7}, 7, true, -2, 7},
        AxisCase{"AutomaticKeepsItsMinimum", {2, 5, 3}, 5, false, 2, 5},
        AxisCase{"AutomaticNegative", {-2, -5}, 5, false, -5, -2},
        // A residue above 0 of a diagram that lies below 0 does not make the axis.
        AxisCase{"ResidueNextToNegativeValues", {4e-15, -12.5, -3}, 12.5, true, -12.5, 4e-15},
        // Residues only, where the diagram's values elsewhere are tens: shown as 0.
        AxisCase{"ResidueFromZero", {0, 4e-15, 0}, 30, true, 0, 1},
        AxisCase{"ResidueBothSigns", {-3e-15, 4e-15}, 30, false, -1, 1},
        AxisCase{"AllZero", {0, 0, 0}, 0, true, 0, 1},
        AxisCase{"AllZeroAutomatic", {0, 0}, 0, false, -1, 1},
        AxisCase{"ZeroWithResidueScale", {0, 1e-300}, 0, true, 0, 1},
        // A flat run away from 0 sits in the middle of an axis a tenth of it wide.
        AxisCase{"FlatRunAutomatic", {-3.5244, -3.5244}, 30, false, -3.5244 - 0.17622, -3.5244 + 0.17622},
        AxisCase{"FlatRunWithNoise", {20, 20 + 7e-15}, 30, false, 19, 21},
        // A small but real variation is not noise.
        AxisCase{"SmallRealVariation", {1.0, 1.001}, 30, false, 1.0, 1.001},
        AxisCase{"TinyValuesOfATinyDiagram", {1e-9, 3e-9}, 3e-9, true, 0, 3e-9},
        AxisCase{"NonFinitePassedOver", {NaN, 2, Inf, -Inf, 5}, 5, false, 2, 5},
        AxisCase{"NothingFinite", {NaN, Inf}, 0, false, 0, 1},
        AxisCase{"NothingInView", {}, 5, true, 0, 1},
        AxisCase{"NonFiniteScale", {1, 2}, Inf, false, 1, 2},
        AxisCase{"HugeValuesHeldWhereTheAxisCanGo", {-Max, Max}, Max, false, -1e249, 1e249}),
    [](const testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

TEST(ValueScale, LargestFiniteMagnitude) {
    EXPECT_EQ(ValueScale(std::vector<double>{1, -7, NaN, Inf, 3}), 7);
    EXPECT_EQ(ValueScale(std::vector<double>{}), 0);
}

// Every diagram of the default wing at the load factors the load cases offer,
// negative ones included: the whole diagram's axis holds all its values, has
// a width that is not noise, and its bounds are finite; so a curve can be
// drawn whole with coordinates a page can hold.
class EveryDiagram : public testing::TestWithParam<double> {};

TEST_P(EveryDiagram, AxisHoldsEveryValue) {
    auto model = std::make_unique<WingModel>();
    SetDefaultInputs(*model);
    model->LoadFactor = GetParam();
    RunComputation(*model);
    for (const Diagram& diagram : Diagrams) {
        const Distribution& values = diagram.values(*model);
        const double scale = ValueScale(values);
        const ValueAxisRange range = FitValueAxisRange(values, scale, diagram.axisFromZero);
        const double width = range.upper - range.lower;
        ASSERT_TRUE(std::isfinite(range.lower) && std::isfinite(range.upper)) << diagram.title1;
        EXPECT_GE(width, 1e-6 * scale) << diagram.title1;
        EXPECT_GT(width, 0) << diagram.title1;
        for (double v : values) {
            EXPECT_GE(v, range.lower) << diagram.title1;
            EXPECT_LE(v, range.upper) << diagram.title1;
            // The pixel place of each value on an axis of 1000 pixels.
            EXPECT_LE(std::abs((v - range.lower) / width * 1000), 1000.0) << diagram.title1;
        }
        if (diagram.axisFromZero) {
            EXPECT_LE(range.lower, 0) << diagram.title1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LoadFactors, EveryDiagram, testing::Values(3.0, -1.0, 0.0));

}  // namespace
