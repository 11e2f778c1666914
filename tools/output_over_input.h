// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// wingloads-cli never writes its output over one of the data files it reads:
// the output is refused when it is the same file as an input, by any name
// (a link, a path written another way), compared by device and inode.

#include <string>
#include <vector>

// The refusal's text, or empty when `output` is none of `inputs` (or does
// not exist yet). "-" stands for standard output and input.
std::string OutputOverInput(const std::string& output, const std::vector<std::string>& inputs);
