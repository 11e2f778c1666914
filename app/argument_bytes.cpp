// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/argument_bytes.h"

#include <string_view>

ArgumentBytes ReadArgumentBytes(int argc, char** argv) {
    ArgumentBytes bytes;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnd || arg == "-" || !arg.starts_with('-')) {
            bytes.files.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--report") {
            if (i + 1 < argc) bytes.report = argv[++i];
        } else if (arg.starts_with("--report=")) {
            bytes.report = std::string(arg.substr(9));
        }
    }
    return bytes;
}
