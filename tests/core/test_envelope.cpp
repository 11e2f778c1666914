// SPDX-License-Identifier: GPL-3.0-or-later
// Load cases and their envelope: the max/min and governing case of two cases
// that cross each other (hand-computed), ties, cases left out, the variants
// (no fuel is the case with TankCount 0; a changed load factor scales every
// load as the formulas say), the dialogs' inputs as a case, and cases that
// fail to load or to compute while the others go on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cases/envelope.h"
#include "cases/load_case.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "input/default_inputs.h"
#include "model/diagram_table.h"
#include "model/failure.h"

namespace fs = std::filesystem;

namespace {

// Q, M, MB1, PK2, PA2 of a hand-made model, each the same shape scaled by
// its position so that a quantity read from the wrong field shows.
std::unique_ptr<WingModel> Shaped(double (*shape)(int k)) {
    auto m = std::make_unique<WingModel>();
    Distribution* fields[] = {&m->TotalShear, &m->TotalMoment, &m->TotalAxisMoment, &m->BendingMoment,
                              &m->TwistingMoment};
    for (int q = 0; q < 5; ++q)
        for (int k = 0; k < StationCount; ++k) (*fields[q])[k] = (q + 1) * shape(k);
    for (int k = 0; k < StationCount; ++k) m->StationZ[k] = k / 1000.0;
    return m;
}

class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wingloads-envelope-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A data file of the dialogs' defaults, changed by `change`.
    std::string DataFile(const std::string& name, void (*change)(WingModel&) = nullptr) {
        auto m = std::make_unique<WingModel>();
        SetDefaultInputs(*m);
        if (change) change(*m);
        const std::string path = (dir_ / name).string();
        SaveDataFile(*m, path);
        return path;
    }

    fs::path dir_;
};

LoadCase Computed(LoadCase c) {
    ComputeLoadCase(c);
    return c;
}

}  // namespace

TEST(Envelope, EnvelopeDiagramsAreTheFiveResultants) {
    std::vector<std::string> symbols;
    for (const Diagram* d : EnvelopeDiagrams()) symbols.push_back(d->symbol);
    EXPECT_EQ(symbols, (std::vector<std::string>{"Q", "M", "MB1", "PK2", "PA2"}));
}

// A = k and B = 1000 - k cross at station 500; C = 600 lies above both in
// the middle. The null entry is a case left out: it takes no station, and
// the indices stay positions in the list.
TEST(Envelope, CrossingCasesChangeTheGoverningCaseAlongTheSpan) {
    auto a = Shaped([](int k) { return double(k); });
    auto b = Shaped([](int k) { return 1000.0 - k; });
    auto c = Shaped([](int) { return 600.0; });
    const std::vector<const WingModel*> models = {a.get(), nullptr, b.get(), c.get()};
    const auto envelope = std::make_unique<Envelope>(FormEnvelope(models));
    EXPECT_EQ(envelope->caseCount, 3);
    EXPECT_EQ(envelope->stationZ, a->StationZ);

    const struct {
        int k;
        double max;
        int maxCase;
        double min;
        int minCase;
    } expected[] = {
        {0, 1000, 2, 0, 0},      {399, 601, 2, 399, 0},  {400, 600, 2, 400, 0},  // B and C tie: B is first
        {401, 600, 3, 401, 0},   {500, 600, 3, 500, 0},                           // A and B tie: A is first
        {501, 600, 3, 499, 2},   {599, 600, 3, 401, 2},  {600, 600, 0, 400, 2},  // A and C tie: A is first
        {601, 601, 0, 399, 2},   {1000, 1000, 0, 0, 2},
    };
    for (int q = 0; q < EnvelopeQuantityCount; ++q) {
        const QuantityEnvelope& env = envelope->quantity[q];
        for (const auto& e : expected) {
            SCOPED_TRACE(::testing::Message() << "quantity " << q << ", station " << e.k);
            EXPECT_EQ(env.max.value[e.k], (q + 1) * e.max);
            EXPECT_EQ(env.max.governing[e.k], e.maxCase);
            EXPECT_EQ(env.min.value[e.k], (q + 1) * e.min);
            EXPECT_EQ(env.min.governing[e.k], e.minCase);
        }
    }
}

TEST(Envelope, NoCaseGivesNoGoverningCase) {
    const std::vector<const WingModel*> none = {nullptr, nullptr};
    const auto envelope = std::make_unique<Envelope>(FormEnvelope(none));
    EXPECT_EQ(envelope->caseCount, 0);
    EXPECT_EQ(envelope->quantity[0].max.governing[0], -1);
    EXPECT_EQ(envelope->quantity[4].min.governing[1000], -1);
}

TEST(VariantName, ChangedLoadFactorAndNoFuel) {
    const struct {
        std::optional<double> n;
        bool noFuel;
        const char* name;
    } cases[] = {
        {-1.0, false, "Взлёт, n = \u22121"},
        {3.0, false, "Взлёт, n = 3"},
        {2.5, false, "Взлёт, n = 2.5"},
        {-0.1, false, "Взлёт, n = \u22120.1"},
        {1e21, false, "Взлёт, n = 1e+21"},
        {std::nullopt, true, "Взлёт, без топлива"},
        {-1.5, true, "Взлёт, n = \u22121.5, без топлива"},
        {std::nullopt, false, "Взлёт"},
    };
    for (const auto& c : cases) EXPECT_EQ(VariantName("Взлёт", c.n, c.noFuel), c.name);
}

TEST_F(TempDir, NoFuelVariantIsTheCaseWithTankCountZero) {
    const LoadCase base = Computed(LoadCaseFromFile(DataFile("wing.txt")));
    const LoadCase emptyTanks =
        Computed(LoadCaseFromFile(DataFile("empty.txt", [](WingModel& m) { m.TankCount = 0; })));
    const LoadCase variant = Computed(DeriveVariant(base, std::nullopt, true));
    ASSERT_TRUE(CaseEntersEnvelope(variant)) << variant.failure;
    ASSERT_TRUE(CaseEntersEnvelope(emptyTanks)) << emptyTanks.failure;
    EXPECT_EQ(variant.name, "wing, без топлива");
    EXPECT_EQ(variant.path, "");
    for (const Diagram& d : Diagrams)
        EXPECT_TRUE(d.values(*variant.model) == d.values(*emptyTanks.model)) << d.symbol;
    // The tank slots stay in the variant's inputs; the base case is unchanged.
    EXPECT_EQ(variant.model->TankStart[1], 0.3);
    EXPECT_EQ(base.model->TankCount, 2);
    EXPECT_GT(base.model->TankShear[0], 1.0);
    EXPECT_GT(variant.model->TotalShear[0], base.model->TotalShear[0]);  // no fuel relief
}

// Every load is proportional to the load factor: the aerodynamic load through
// DesignLoad, the wing weight through the aerodynamic load, the fuel through
// its factor, the components through weight × n × f. So n = −1 against n = 3
// is −1/3 of every distribution, to rounding.
TEST(LoadFactorVariant, ScalesEveryLoadByTheRatioOfTheLoadFactors) {
    auto dialogs = std::make_unique<WingModel>();
    SetDefaultInputs(*dialogs);
    const LoadCase base = Computed(CaseFromInputs("base", *dialogs));
    const LoadCase variant = Computed(DeriveVariant(base, -1.0, false));
    ASSERT_TRUE(CaseEntersEnvelope(base)) << base.failure;
    ASSERT_TRUE(CaseEntersEnvelope(variant)) << variant.failure;
    EXPECT_EQ(variant.model->LoadFactor, -1.0);
    EXPECT_EQ(base.model->LoadFactor, 3.0);
    EXPECT_EQ(variant.model->DesignLoad, -1.0 * 38 * 1.5);

    const double ratio = -1.0 / 3.0;
    for (const Diagram& d : Diagrams) {
        const Distribution& b = d.values(*base.model);
        const Distribution& v = d.values(*variant.model);
        double scale = 0;
        for (double x : b) scale = std::max(scale, std::abs(x));
        ASSERT_GT(scale, 0.1) << d.symbol;
        for (int k = 0; k < StationCount; ++k)
            ASSERT_NEAR(v[k], b[k] * ratio, 1e-12 * scale) << d.symbol << " at station " << k;
    }
}

// The dialogs' inputs as a case: the same results as the dialogs' own
// computation, bit for bit, from a copy of the 63 inputs alone.
TEST(CaseFromInputs, ComputesWhatTheDialogsModelComputes) {
    auto dialogs = std::make_unique<WingModel>();
    SetDefaultInputs(*dialogs);
    RunComputation(*dialogs);
    const LoadCase c = Computed(CaseFromInputs("Текущие данные", *dialogs));
    ASSERT_TRUE(CaseEntersEnvelope(c)) << c.failure;
    EXPECT_NE(c.model.get(), dialogs.get());
    for (const Diagram& d : Diagrams) EXPECT_TRUE(d.values(*c.model) == d.values(*dialogs)) << d.symbol;
}

// Default, no fuel and n = −1: no fuel governs the maximum of Q at the root
// (no fuel relief), n = −1 its minimum; outboard of the tanks and the
// component the default and the no-fuel case are equal, and the first of
// them governs.
TEST_F(TempDir, ComputedCasesGovernWhereTheirLoadsAreWorst) {
    std::vector<LoadCase> cases;
    cases.push_back(Computed(LoadCaseFromFile(DataFile("wing.txt"))));
    cases.push_back(Computed(DeriveVariant(cases[0], std::nullopt, true)));
    cases.push_back(Computed(DeriveVariant(cases[0], -1.0, false)));
    const auto envelope = std::make_unique<Envelope>(FormEnvelope(cases));
    ASSERT_EQ(envelope->caseCount, 3);
    const QuantityEnvelope& q = envelope->quantity[0];
    EXPECT_EQ(q.max.governing[0], 1);
    EXPECT_EQ(q.max.value[0], cases[1].model->TotalShear[0]);
    EXPECT_EQ(q.min.governing[0], 2);
    EXPECT_EQ(q.min.value[0], cases[2].model->TotalShear[0]);
    EXPECT_EQ(cases[0].model->TotalShear[900], cases[1].model->TotalShear[900]);
    EXPECT_EQ(q.max.governing[900], 0);
}

TEST_F(TempDir, FailedCasesAreMarkedAndLeftOutWhileTheOthersAreComputed) {
    const std::string good = DataFile("good.txt");
    const std::string missing = (dir_ / "missing.txt").string();
    const std::string zeroSpan = DataFile("zero-span.txt", [](WingModel& m) { m.Span = 0; });
    const std::string noWeight = DataFile("no-weight.txt", [](WingModel& m) { m.TakeoffWeight = 0; });
    const std::string heavy = DataFile("heavy.txt", [](WingModel& m) { m.LoadFactor = 4; });
    const std::vector<LoadCase> cases = LoadAndComputeCases({good, missing, zeroSpan, noWeight, heavy});
    ASSERT_EQ(cases.size(), 5u);

    EXPECT_EQ(cases[1].failure, "File not found\nФайл «" + missing + "» не найден");
    EXPECT_EQ(cases[1].model, nullptr);
    EXPECT_EQ(cases[2].failure, "Floating point division by zero\nРазмах крыла равен 0");
    EXPECT_EQ(cases[3].failure, "Invalid floating point operation\nВзлётный вес равен 0");
    for (int i : {1, 2, 3}) EXPECT_FALSE(CaseEntersEnvelope(cases[i])) << i;
    for (int i : {0, 4}) EXPECT_TRUE(CaseEntersEnvelope(cases[i])) << cases[i].failure;

    const auto envelope = std::make_unique<Envelope>(FormEnvelope(cases));
    EXPECT_EQ(envelope->caseCount, 2);
    for (const QuantityEnvelope& q : envelope->quantity)
        for (int k = 0; k < StationCount; ++k)
            for (int governing : {q.max.governing[k], q.min.governing[k]})
                ASSERT_TRUE(governing == 0 || governing == 4) << k;
    EXPECT_EQ(envelope->quantity[0].max.governing[0], 4);  // n = 4 lifts more than n = 3

    // A case that could not be loaded has no inputs to derive from; one that
    // failed to compute has, and its variant is computed on its own.
    EXPECT_THROW(DeriveVariant(cases[1], 2.0, false), Failure);
    LoadCase mended = DeriveVariant(cases[3], std::nullopt, false);
    mended.model->TakeoffWeight = 38;
    ComputeLoadCase(mended);
    EXPECT_TRUE(CaseEntersEnvelope(mended)) << mended.failure;
}
