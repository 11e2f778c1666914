// SPDX-License-Identifier: GPL-3.0-or-later
// The data file's save and load (one OK of the tanks dialog and one "input
// from the data file"), and the eleven-line listing of one diagram build.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "input/data_file.h"
#include "output/data_file_write.h"
#include "input/default_inputs.h"
#include "output/listing_line.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "wingloads-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

void BM_SaveAndLoadDataFile(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    const std::string path = (dir / DataFileName).string();
    auto saved = std::make_unique<WingModel>();
    SetDefaultInputs(*saved);
    auto loaded = std::make_unique<WingModel>();
    for (auto _ : state) {
        SaveDataFile(*saved, path);
        LoadDataFile(*loaded, path);
        benchmark::DoNotOptimize(loaded->WingCgAxisTip);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveAndLoadDataFile)->Unit(benchmark::kMicrosecond);

void BM_DataFileText(benchmark::State& state) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    for (auto _ : state) benchmark::DoNotOptimize(DataFileText(*m));
}
BENCHMARK(BM_DataFileText)->Unit(benchmark::kMicrosecond);

void BM_ListingLines(benchmark::State& state) {
    auto z = std::make_unique<Distribution>();
    auto values = std::make_unique<Distribution>();
    double acc = 0;
    for (int k = 0; k < StationCount; ++k) {
        (*z)[k] = acc;
        acc += 0.001;
        (*values)[k] = 123.456789 * (1 - acc) * (1 - acc);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ListingLines(*z, "   MA   ", *values));
}
BENCHMARK(BM_ListingLines)->Unit(benchmark::kMicrosecond);

}  // namespace
