// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the default wing's data file to the path given, as the OK of the
// tanks, components and axes dialog does, and prints "saved" or the two
// lines the error box would show (the text, then the place). Run by the fault tests with the fault shim preloaded.

#include <cstdio>
#include <memory>

#include "input/data_file.h"
#include "output/data_file_write.h"
#include "input/default_inputs.h"
#include "model/failure.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_driver PATH\n");
        return 2;
    }
    auto model = std::make_unique<WingModel>();
    SetDefaultInputs(*model);
    try {
        SaveDataFile(*model, argv[1]);
    } catch (const Failure& f) {
        std::printf("%s\n", FailureMessage(f).c_str());
        return 1;
    }
    std::printf("saved\n");
    return 0;
}
