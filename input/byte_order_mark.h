// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte-order mark that spreadsheet programs write at the start of a
// UTF-8 text file, and read to know it is UTF-8.

#include <string_view>

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
