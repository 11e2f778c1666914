// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/listing_line.h"

#include "input/conversions.h"

std::string ListingLine(double z, const std::string& label, double value) {
    return "Z  " + FormatDecimal(z, 3, 6) + label + FormatDecimal(value, 5, 8);
}

std::vector<std::string> ListingLines(const Distribution& z, const std::string& label,
                                      const Distribution& values) {
    std::vector<std::string> lines;
    lines.reserve(11);
    for (int k = 0; k < StationCount; k += 100) lines.push_back(ListingLine(z[k], label, values[k]));
    return lines;
}
