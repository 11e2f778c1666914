// SPDX-License-Identifier: GPL-3.0-or-later
// The lift of the half-wing against half the design load: the figures from a
// computed model against closed-form values, the line the diagram menu and
// the command-line listing show, and the note of a marked balance.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compute/lift_balance.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "output/lift_balance_line.h"

namespace {

// The defaults with a constant relative circulation and no sweep: the
// circulation is the constant up to station 950 and falls straight to 0 at
// the tip, so its integral over the semi-span is 0.975 times the constant.
std::unique_ptr<WingModel> ConstantCirculation(double value) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    m->SweepAngle = 0;
    for (int k : ReferenceStation) m->Circulation[k] = value;
    m->Circulation[StationCount - 1] = 0;
    InterpolateCirculation(*m);
    return m;
}

}  // namespace

struct BalanceCase {
    const char* name;
    std::unique_ptr<WingModel> (*model)();
    double integral;  // of the swept relative circulation over the semi-span
    double tolerance;
    bool marked;
    const char* line;
};

void PrintTo(const BalanceCase& c, std::ostream* os) { *os << c.name; }

class LiftBalanceFigures : public testing::TestWithParam<BalanceCase> {};

TEST_P(LiftBalanceFigures, LiftIsHalfTheDesignLoadTimesTheCirculationIntegral) {
    const BalanceCase& c = GetParam();
    auto m = c.model();
    RunComputation(*m);
    const LiftBalance b = ComputeLiftBalance(*m);
    EXPECT_EQ(b.HalfWingLift, m->AeroShear[0]);
    EXPECT_EQ(b.HalfDesignLoad, 85.5);  // 38 t * 3 * 1.5 / 2
    ASSERT_TRUE(b.CirculationIntegral && b.DeparturePercent);
    EXPECT_NEAR(*b.CirculationIntegral, c.integral, c.tolerance);
    EXPECT_NEAR(b.HalfWingLift, 85.5 * c.integral, 85.5 * c.tolerance);
    EXPECT_NEAR(*b.DeparturePercent, (c.integral - 1) * 100, c.tolerance * 100);
    EXPECT_EQ(b.Marked, c.marked);
    EXPECT_EQ(LiftBalanceLine(b), c.line);
    EXPECT_EQ(LiftBalanceNote(b).empty(), !c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Circulations, LiftBalanceFigures,
    testing::Values(
        // The dialogs' defaults: 0.42 % of the lift is missing, within the 1 %.
        BalanceCase{"Defaults",
                    [] {
                        auto m = std::make_unique<WingModel>();
                        SetDefaultInputs(*m);
                        return m;
                    },
                    0.995758, 5e-7, false,
                    "Подъёмная сила полукрыла QA(0) = 85.137 Т; n·f·G/2 = 85.500 Т (\u22120.42 %)"},
        // A constant circulation of 1: the tip from station 950 takes 2.5 %.
        BalanceCase{"ConstantOne", [] { return ConstantCirculation(1); }, 0.975, 1e-12, true,
                    "Подъёмная сила полукрыла QA(0) = 83.363 Т; n·f·G/2 = 85.500 Т (\u22122.50 %)"},
        // Either side of the 1 % mark, and above the design load.
        BalanceCase{"JustWithin", [] { return ConstantCirculation(0.9905 / 0.975); }, 0.9905, 1e-12, false,
                    "Подъёмная сила полукрыла QA(0) = 84.688 Т; n·f·G/2 = 85.500 Т (\u22120.95 %)"},
        BalanceCase{"JustBeyond", [] { return ConstantCirculation(0.9895 / 0.975); }, 0.9895, 1e-12, true,
                    "Подъёмная сила полукрыла QA(0) = 84.602 Т; n·f·G/2 = 85.500 Т (\u22121.05 %)"},
        BalanceCase{"AboveTheDesignLoad", [] { return ConstantCirculation(1.2); }, 1.17, 1e-12, true,
                    "Подъёмная сила полукрыла QA(0) = 100.035 Т; n·f·G/2 = 85.500 Т (+17.00 %)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LiftBalance, NoDesignLoadGivesNoDepartureAndNoMark) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    m->LoadFactor = 0;
    RunComputation(*m);
    const LiftBalance b = ComputeLiftBalance(*m);
    EXPECT_FALSE(b.CirculationIntegral);
    EXPECT_FALSE(b.DeparturePercent);
    EXPECT_FALSE(b.Marked);
    EXPECT_EQ(LiftBalanceLine(b), "Подъёмная сила полукрыла QA(0) = 0.000 Т; n·f·G/2 = 0.000 Т");
    EXPECT_EQ(LiftBalanceNote(b), "");
}

TEST(LiftBalanceLine, SignsOfTheFigures) {
    const struct {
        LiftBalance balance;
        const char* figures;  // the line after "QA(0) = "
    } cases[] = {
        // Negative figures carry the minus sign, not the hyphen.
        {{-1.5, -2, 0.75, -25, true}, "\u22121.500 Т; n·f·G/2 = \u22122.000 Т (\u221225.00 %)"},
        // A departure that rounds to zero has no sign; a positive one has "+".
        {{85.4996, 85.5, 0.999995, -0.0004678, false}, "85.500 Т; n·f·G/2 = 85.500 Т (0.00 %)"},
        {{85.51, 85.5, 1.000117, 0.0116959, false}, "85.510 Т; n·f·G/2 = 85.500 Т (+0.01 %)"},
        {{-0.0001, 0, {}, {}, false}, "0.000 Т; n·f·G/2 = 0.000 Т"},
        // Sixteen characters are still fixed point; a wider figure (weights of
        // 1e300 t) goes scientific instead of running to 300 digits.
        {{123456789012.25, -999999999999.5, {}, {}, false},
         "123456789012.250 Т; n·f·G/2 = \u2212999999999999.500 Т"},
        {{-1.5e300, 1e300, 1, -250, true}, "\u22121.500e300 Т; n·f·G/2 = 1.000e300 Т (\u2212250.00 %)"},
        {{1.25e20, 1e15, 1, 1.25e7, true}, "1.250e20 Т; n·f·G/2 = 1.000e15 Т (+12500000.00 %)"},
        {{1, 1, 1, 1e300, true}, "1.000 Т; n·f·G/2 = 1.000 Т (+1.00e300 %)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiftBalanceLine(c.balance), std::string("Подъёмная сила полукрыла QA(0) = ") + c.figures);
}

TEST(LiftBalanceNote, NamesTheIntegralAndTheDeparture) {
    const LiftBalance below{83.3625, 85.5, 0.975, -2.5, true};
    EXPECT_EQ(LiftBalanceNote(below),
              "Подъёмная сила полукрыла QA(0) равна n·f·G/2, умноженному на интеграл относительной "
              "циркуляции (с поправкой на стреловидность) по полуразмаху. Здесь этот интеграл равен "
              "0.9750, а не 1: подъёмная сила и разгрузка от веса крыла на 2.50 % меньше, чем при "
              "интеграле, равном 1. Проверьте значения циркуляции, если это не задумано.");
    const LiftBalance above{100.035, 85.5, 1.17, 17, true};
    EXPECT_NE(LiftBalanceNote(above).find("1.1700, а не 1: подъёмная сила и разгрузка от веса крыла на 17.00 % больше"),
              std::string::npos);
}
