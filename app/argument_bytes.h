// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file names of the desktop program's command line as the bytes given,
// in the local 8-bit encoding: a name that is not valid UTF-8 does not
// survive a QString (its bytes become U+FFFD), so the files are opened and
// written by these bytes, and QString is used only to show them.

#include <optional>
#include <string>
#include <vector>

struct ArgumentBytes {
    std::optional<std::string> report;  // the value of --report
    std::vector<std::string> files;     // the positional arguments, in order
};

// Reads argv as the program's QCommandLineParser does: "--report VALUE" or
// "--report=VALUE", "--" ends the options, "-" alone is a file; any other
// option (help, version, an unknown one) has been answered by the parser
// before these bytes are used.
ArgumentBytes ReadArgumentBytes(int argc, char** argv);
