// SPDX-License-Identifier: GPL-3.0-or-later
// The envelope of many data files at constant memory: with any number of
// threads it is the envelope FormEnvelope forms of the same cases, the CSV
// byte for byte, the governing case of every tie (the same file several
// times) the first of them; a failure is the first in the order of the files
// whichever thread meets it first, worded as the case's own failure.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cases/envelope_table.h"
#include "cases/envelope_sweep.h"
#include "cases/load_case.h"
#include "input/default_inputs.h"
#include "output/data_file_write.h"

namespace fs = std::filesystem;

namespace {

class EnvelopeSweepTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wingloads-sweep-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string DataFile(const std::string& name, double loadFactor, int tanks, double span = 0) {
        auto m = std::make_unique<WingModel>();
        SetDefaultInputs(*m);
        m->LoadFactor = loadFactor;
        m->TankCount = std::min(m->TankCount, tanks);
        if (span != 0) m->Span = span;
        const std::string path = (dir_ / name).string();
        SaveDataFile(*m, path);
        return path;
    }

    // Cases that cross and tie: the same files several times, load factors
    // of both signs, with and without fuel.
    std::vector<std::string> Mixed() {
        const std::string a = DataFile("a.txt", 3, 9), b = DataFile("b.txt", -1, 9), c = DataFile("c.txt", 2.5, 0),
                          d = DataFile("d.txt", 3, 0, 20);
        return {b, a, c, a, d, b, c, d, a, b, a, c, d, d, b};
    }

    static std::string ReferenceCsv(const std::vector<std::string>& paths) {
        const std::vector<LoadCase> cases = LoadAndComputeCases(paths);
        return EnvelopeCsv(*std::make_unique<Envelope>(FormEnvelope(cases)), paths);
    }

    fs::path dir_;
};

TEST_P(EnvelopeSweepTest, IsTheEnvelopeOfTheCasesWithTheSameTies) {
    const std::vector<std::string> paths = Mixed();
    const auto sweep = std::make_unique<EnvelopeSweep>(SweepEnvelope(paths, GetParam()));
    ASSERT_EQ(sweep->failedCase, -1) << sweep->failure;
    EXPECT_EQ(sweep->envelope.caseCount, static_cast<int>(paths.size()));
    EXPECT_EQ(EnvelopeCsv(sweep->envelope, paths), ReferenceCsv(paths));
}

TEST_P(EnvelopeSweepTest, ReportsTheFirstFailureInTheOrderOfTheFiles) {
    const std::string good = DataFile("good.txt", 3, 9);
    const std::string zeroSpan = (dir_ / "zero-span.txt").string();
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    m->Span = 0;
    SaveDataFile(*m, zeroSpan);
    const std::string missing = (dir_ / "missing.txt").string();
    std::vector<std::string> paths(6, good);
    paths.push_back(zeroSpan);
    paths.push_back(missing);
    paths.insert(paths.end(), 5, good);

    const auto sweep = std::make_unique<EnvelopeSweep>(SweepEnvelope(paths, GetParam()));
    EXPECT_EQ(sweep->failedCase, 6);
    EXPECT_EQ(sweep->failure, LoadAndComputeCases({zeroSpan})[0].failure);
    EXPECT_EQ(sweep->envelope.caseCount, 6);

    const auto missingFirst = std::make_unique<EnvelopeSweep>(SweepEnvelope({good, missing, zeroSpan}, GetParam()));
    EXPECT_EQ(missingFirst->failedCase, 1);
    EXPECT_EQ(missingFirst->failure, "File not found\nФайл «" + missing + "» не найден");
}

// What the load-cases window keeps of a case, its five quantities, folds
// into the same envelope as the whole models.
TEST_F(EnvelopeSweepTest, KeptQuantitiesFoldIntoTheSameEnvelope) {
    const std::vector<std::string> paths = Mixed();
    const std::vector<LoadCase> cases = LoadAndComputeCases(paths);
    std::vector<CaseQuantities> kept;
    for (const LoadCase& c : cases) kept.push_back(QuantitiesOf(*c.model));
    const auto fold = std::make_unique<EnvelopeFold>();
    for (std::size_t i = 0; i < kept.size(); ++i) fold->Add(static_cast<int>(i), kept[i]);
    EXPECT_EQ(EnvelopeCsv(fold->Result(), paths), ReferenceCsv(paths));
}

INSTANTIATE_TEST_SUITE_P(Threads, EnvelopeSweepTest, ::testing::Values(1u, 2u, 3u, 8u, 0u));

TEST(EnvelopeSweep, NoFileGivesNoGoverningCase) {
    const auto sweep = std::make_unique<EnvelopeSweep>(SweepEnvelope({}));
    EXPECT_EQ(sweep->failedCase, -1);
    EXPECT_EQ(sweep->envelope.caseCount, 0);
    EXPECT_EQ(sweep->envelope.quantity[0].max.governing[0], -1);
}

}  // namespace
