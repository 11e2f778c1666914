// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the data file. The loader refuses them with the
// text of a refused value or count, or loads them; a loaded model computes
// (or stops at a floating-point fault) and saves to a file that loads and
// saves again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/data_file.h"
#include "model/failure.h"
#include "tests/fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The loader refuses a source above 1 MB before reading its values; the
    // fuzzer's inputs stay far below that.
    if (size > 1024 * 1024) return 0;
    const std::string path = ScratchPath("loaded.txt");
    WriteFileBytes(path, data, size);

    WingModel& model = FreshModel(ScratchModel::Input);
    try {
        LoadDataFile(model, path);
    } catch (const Failure& f) {
        FUZZ_CHECK(IsLoadRefusal(f.what()),
                   std::string("refused with: ") + f.what() + "\nfile: " +
                       Printable(std::string_view(reinterpret_cast<const char*>(data), size)));
        return 0;
    }
    FUZZ_CHECK(CountsFit(model), "loaded TankCount " + std::to_string(model.TankCount) +
                                     ", ComponentCount " + std::to_string(model.ComponentCount));
    CheckSaveLoadRoundTrip(model);
    CheckComputation(model);
    return 0;
}
