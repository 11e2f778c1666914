// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing the lines of a computed or imported span loading after the 63
// values of the data file (the form is told in input/span_loading_lines.h).

#include <string>

#include "model/span_loading.h"

// The lines, CR LF, for `loading`; empty for a typed loading, so that its
// data file keeps its 63 lines byte for byte.
std::string SpanLoadingLines(const SpanLoading& loading);
