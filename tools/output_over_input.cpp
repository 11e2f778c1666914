// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/output_over_input.h"

#include <sys/stat.h>

namespace {

bool Identify(const std::string& path, struct stat& s) { return path != "-" && ::stat(path.c_str(), &s) == 0; }

}  // namespace

std::string OutputOverInput(const std::string& output, const std::vector<std::string>& inputs) {
    struct stat out {};
    if (output.empty() || !Identify(output, out)) return {};
    for (const std::string& input : inputs) {
        struct stat in {};
        if (Identify(input, in) && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            return "output " + output + " is the data file " + input +
                   ": writing it would replace the data with the results; choose another output file";
    }
    return {};
}
