// SPDX-License-Identifier: GPL-3.0-or-later
// Normalising the typed circulation: the lift balance reads 0.00 % after it
// whatever the values and the sweep, the values keep their proportions, and a
// computed loading or a circulation without lift is refused.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compute/lift_balance.h"
#include "compute/normalise_circulation.h"
#include "compute/span_loading.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "model/failure.h"
#include "output/lift_balance_line.h"

namespace {

struct NormaliseCase {
    const char* name;
    double scale;  // of the default values
    double sweep;  // degrees
};

class Normalise : public testing::TestWithParam<NormaliseCase> {};

TEST_P(Normalise, BringsTheLiftBalanceToZeroKeepingTheProportions) {
    const auto& c = GetParam();
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    m->SweepAngle = c.sweep;
    for (int s : ReferenceStation) m->Circulation[s] *= c.scale;
    const auto before = m->Circulation;
    NormaliseCirculation(*m);
    EXPECT_NEAR(TypedCirculationIntegral(*m), 1, 1e-15);
    for (int s : ReferenceStation) EXPECT_NEAR(m->Circulation[s] / m->Circulation[0], before[s] / before[0], 1e-15);
    RunComputation(*m);
    const LiftBalance balance = ComputeLiftBalance(*m);
    EXPECT_NEAR(*balance.DeparturePercent, 0, 1e-10);
    const std::string line = LiftBalanceLine(balance);
    EXPECT_EQ(line.substr(line.size() - 8), "(0.00 %)") << line;
}

INSTANTIATE_TEST_SUITE_P(SpanLoading, Normalise,
                         testing::Values(NormaliseCase{"Defaults", 1, 0}, NormaliseCase{"TenPercentHigh", 1.1, 0},
                                         NormaliseCase{"HalfAndSwept", 0.5, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Normalise, DefaultsAreHalfAPercentLowBefore) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    EXPECT_NEAR(TypedCirculationIntegral(*m), 0.99575, 5e-5);  // the listing's -0.42 %
}

TEST(Normalise, RefusesAComputedLoadingAndACirculationWithoutLift) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    SpanLoading elliptic;
    elliptic.Method = SpanLoadingMethod::Elliptic;
    ApplySpanLoading(*m, elliptic);
    EXPECT_THROW(NormaliseCirculation(*m), Failure);

    SetDefaultInputs(*m);
    m->Loading = SpanLoading{};
    for (int s : ReferenceStation) m->Circulation[s] = 0;
    try {
        NormaliseCirculation(*m);
        FAIL() << "normalised";
    } catch (const Failure& f) {
        EXPECT_EQ(f.kind(), FailureKind::SpanLoadingRefused);
        EXPECT_EQ(f.detail(), "интеграл циркуляции по полуразмаху не больше 0");
    }
    for (int s : ReferenceStation) EXPECT_EQ(m->Circulation[s], 0);
}

}  // namespace
