// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of a diagram window's eleven-line listing:
// "Z  " + coordinate (3 decimals, width 6) + label + value (5 decimals, width 8).

#include <string>
#include <vector>

#include "model/wing_model.h"

std::string ListingLine(double z, const std::string& label, double value);

// The eleven lines for stations 0, 100, ..., 1000 of a distribution.
std::vector<std::string> ListingLines(const Distribution& z, const std::string& label,
                                      const Distribution& values);
