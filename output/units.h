// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The unit system of what the program shows, prints and writes: tonnes-force
// as the data file and the computation have them (Т, Т/м, Т*м), or SI
// (kN, kN/m, kN·m; 1 Т = 9.80665 kN). Only the display converts: the stored
// data and every computed distribution stay in tonnes-force.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class UnitSystem { TonnesForce, SI };

// Kilonewtons in one tonne-force (standard gravity).
inline constexpr long double KilonewtonsPerTonneForce = 9.80665L;

// "tf" or "si", as the command line and the settings name them.
std::optional<UnitSystem> UnitSystemNamed(std::string_view name);

// A value in tonnes-force units shown in `units`: as it is, or times
// 9.80665 (long double product, rounded once).
double DisplayValue(double tonnesForce, UnitSystem units);
std::vector<double> DisplayValues(std::span<const double> tonnesForce, UnitSystem units);

// A unit text of the tonnes-force system shown in `units`: "Т" → "kN",
// "Т/м" → "kN/m", "Т*м" → "kN·m", "м" → "m"; as it is in tonnes-force.
std::string UnitText(std::string_view tonnesForceUnit, UnitSystem units);
