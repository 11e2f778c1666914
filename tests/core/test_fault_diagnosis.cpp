// SPDX-License-Identifier: GPL-3.0-or-later
// A floating-point fault of the computation or of the layout keeps its
// standard text and gains a second line with the cause found in the inputs:
// the input that divides by zero, the tank without length, the input that
// drives a stage's numbers out of the double range, or else the stage.
// wingloads-cli prints the same two lines.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "compute/fault_diagnosis.h"
#include "compute/stages.h"
#include "compute/wing_layout.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "input/default_inputs.h"
#include "model/failure.h"
#include "model/input_fields.h"

namespace {

std::unique_ptr<WingModel> Defaults() {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    return m;
}

struct Fault {
    std::string text;
    std::string detail;
};

Fault FaultOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Failure& f) {
        return {f.what(), f.detail()};
    }
    return {"no failure", ""};
}

struct DetailCase {
    const char* name;
    std::function<void(WingModel&)> change;  // applied to the dialogs' defaults
    const char* text;                        // the standard text, unchanged
    const char* detail;
};

void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.name; }

class ComputationFaultDetails : public testing::TestWithParam<DetailCase> {};

TEST_P(ComputationFaultDetails, NameTheCauseUnderTheStandardText) {
    auto m = Defaults();
    GetParam().change(*m);
    const Fault fault = FaultOf([&] { RunComputation(*m); });
    EXPECT_EQ(fault.text, GetParam().text);
    EXPECT_EQ(fault.detail, GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ComputationFaultDetails,
    testing::Values(
        DetailCase{"ZeroSpan", [](WingModel& m) { m.Span = 0; }, "Floating point division by zero",
                   "Размах крыла равен 0"},
        // No sweep and no circulation: the aerodynamic load is 0 / 0.
        DetailCase{"ZeroSpanAndCirculation",
                   [](WingModel& m) {
                       m.Span = 0;
                       m.SweepAngle = 0;
                       m.Circulation.fill(0);
                   },
                   "Invalid floating point operation", "Размах крыла равен 0"},
        DetailCase{"ZeroTakeoffWeight", [](WingModel& m) { m.TakeoffWeight = 0; },
                   "Invalid floating point operation", "Взлётный вес равен 0"},
        DetailCase{"SecondTankWithoutLength", [](WingModel& m) { m.TankEnd[1] = m.TankStart[1]; },
                   "Floating point division by zero", "Бак 2: начало и конец совпадают (0.300)"},
        // Tank 1 without length between two stations holds none and divides
        // by nothing; tank 2 is the one that faults.
        DetailCase{"OnlyATankThatHoldsAStation",
                   [](WingModel& m) {
                       m.TankStart[0] = m.TankEnd[0] = 0.1005;
                       m.TankStart[1] = m.TankEnd[1] = 0.30001;
                   },
                   "Floating point division by zero", "Бак 2: начало и конец совпадают (0.30001)"},
        DetailCase{"HugeRootChord", [](WingModel& m) { m.RootChord = 1e308; }, "Floating point overflow",
                   "Хорда корневая 1e308: результат вне диапазона чисел"},
        DetailCase{"HugeTakeoffWeight", [](WingModel& m) { m.TakeoffWeight = 1e308; },
                   "Floating point overflow", "Взлётный вес 1e308: результат вне диапазона чисел"},
        // The distributed loads divide by the span: one near zero is the cause.
        DetailCase{"TinySpan", [](WingModel& m) { m.Span = 1e-310; }, "Floating point overflow",
                   "Размах крыла 1e-310: результат вне диапазона чисел"},
        DetailCase{"HugeComponentWeight", [](WingModel& m) { m.ComponentWeight[0] = -1.5e308; },
                   "Floating point overflow", "Вес агрегата 1 -1.5e308: результат вне диапазона чисел"},
        // A component beyond the count enters no formula and is not named.
        DetailCase{"HugeWeightOfTheSecondOfTwoComponents",
                   [](WingModel& m) {
                       m.ComponentCount = 2;
                       m.ComponentWeight[1] = 1e308;
                       m.ComponentWeight[2] = 1.7e308;
                   },
                   "Floating point overflow", "Вес агрегата 2 1e308: результат вне диапазона чисел"},
        DetailCase{"HugeStiffnessAxis", [](WingModel& m) { m.StiffnessAxisRoot = 1e307; },
                   "Floating point overflow",
                   "Расстояние от условной оси до линии центров жесткости в корне 1e307: результат "
                   "вне диапазона чисел"}),
    [](const testing::TestParamInfo<DetailCase>& info) { return std::string(info.param.name); });

class LayoutFaultDetails : public testing::TestWithParam<DetailCase> {};

TEST_P(LayoutFaultDetails, NameTheCauseUnderTheStandardText) {
    auto m = Defaults();
    ComputeDerivedScalars(*m);  // SweepRadians
    GetParam().change(*m);
    WingLayout layout;
    const Fault fault = FaultOf([&] { ComputeWingLayout(*m, layout); });
    EXPECT_EQ(fault.text, GetParam().text);
    EXPECT_EQ(fault.detail, GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(
    SparAxes, LayoutFaultDetails,
    testing::Values(
        DetailCase{"TankOneWithoutLength", [](WingModel& m) { m.TankStart[0] = m.TankEnd[0] = 0.1005; },
                   "Floating point division by zero", "Бак 1: начало и конец совпадают (0.1005)"},
        DetailCase{"TankOneEndingAtTheRoot", [](WingModel& m) { m.TankEnd[0] = 0; },
                   "Invalid floating point operation", "Бак 1: конец в корне крыла (0.000)"},
        DetailCase{"ZeroSpan", [](WingModel& m) { m.Span = 0; }, "Invalid floating point operation",
                   "Размах крыла равен 0"},
        DetailCase{"RootRiseOverflows",
                   [](WingModel& m) {
                       m.TankStartChord[0] = 1e308;
                       m.TankEndChord[0] = -1e308;
                   },
                   "Floating point overflow", "Хорда начала бака 1 1e308: результат вне диапазона чисел"}),
    [](const testing::TestParamInfo<DetailCase>& info) { return std::string(info.param.name); });

// Where the inputs show no cause, the detail names the stage and the fault.
TEST(FaultDiagnosis, FallsBackToTheStage) {
    auto m = Defaults();
    EXPECT_EQ(DiagnoseFault(*m, ComputationStage::TankLoads, FailureKind::DivisionByZero),
              "Расчёт нагрузок от веса баков: деление на 0");
    EXPECT_EQ(DiagnoseFault(*m, ComputationStage::WingLayout, FailureKind::InvalidOperation),
              "Построение компоновки крыла: деление 0 на 0");
    m->SweepAngle = 0.5;
    EXPECT_EQ(DiagnoseFault(*m, ComputationStage::DerivedScalars, FailureKind::Overflow),
              "Взлётный вес 38.000: результат вне диапазона чисел");
    m->TakeoffWeight = m->LoadFactor = m->SafetyFactor = 1;
    EXPECT_EQ(DiagnoseFault(*m, ComputationStage::DerivedScalars, FailureKind::Overflow),
              "Расчёт расчётной нагрузки: результат вне диапазона чисел");
}

// Every input that a formula takes as a number is named by the overflow of
// at least one stage, so a field added to the table is not left out.
TEST(FaultDiagnosis, EveryNumericInputCanBeNamed) {
    const ComputationStage stages[] = {ComputationStage::BendingAndTwisting, ComputationStage::WingLayout};
    for (const InputField& field : InputFields) {
        if (field.IsCount()) continue;
        auto m = Defaults();
        m->TankCount = MaxTanks;
        m->ComponentCount = MaxComponents;
        field.number(*m) = 1e300;
        bool named = false;
        for (ComputationStage stage : stages)
            named = named || DiagnoseFault(*m, stage, FailureKind::Overflow) ==
                                 std::string(field.meaning) + " 1e300: результат вне диапазона чисел";
        EXPECT_TRUE(named) << field.name;
    }
}

// A failure that is no floating-point fault, or that has its detail, passes unchanged.
TEST(FaultDiagnosis, LeavesOtherFailuresAsTheyAre) {
    auto m = Defaults();
    const Failure file(FailureKind::FileNotFound);
    EXPECT_EQ(Diagnosed(file, *m, ComputationStage::AeroLoads).detail(), "");
    const Failure placed = Failure(FailureKind::Overflow).WithDetail("своя причина");
    EXPECT_EQ(Diagnosed(placed, *m, ComputationStage::AeroLoads).detail(), "своя причина");
}

// wingloads-cli writes the standard text and the detail, each on a line of
// its own, to standard error.
TEST(FaultDiagnosis, CommandLineProgramPrintsBothLines) {
    const auto dir = std::filesystem::temp_directory_path() / ("wingloads-diagnosis-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const struct {
        std::function<void(WingModel&)> change;
        std::string err;
    } cases[] = {
        {[](WingModel& m) { m.Span = 0; }, "Floating point division by zero\nРазмах крыла равен 0\n"},
        {[](WingModel& m) { m.TakeoffWeight = 0; }, "Invalid floating point operation\nВзлётный вес равен 0\n"},
        {[](WingModel& m) { m.TankEnd[1] = m.TankStart[1]; },
         "Floating point division by zero\nБак 2: начало и конец совпадают (0.300)\n"},
    };
    for (const auto& c : cases) {
        auto m = Defaults();
        c.change(*m);
        const auto data = dir / "wing.txt";
        SaveDataFile(*m, data.string());
        const auto err = dir / "err";
        const pid_t pid = fork();
        if (pid == 0) {
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(99);
            execl(WINGLOADS_CLI, WINGLOADS_CLI, data.c_str(), static_cast<char*>(nullptr));
            _exit(98);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.err;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), c.err);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
