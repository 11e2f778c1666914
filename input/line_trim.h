// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of a text file without the blanks and control characters (tab,
// carriage return ...) at its ends.

#include <string_view>

inline std::string_view TrimLine(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
    return s;
}
