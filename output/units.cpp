// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/units.h"

#include <array>
#include <utility>

std::optional<UnitSystem> UnitSystemNamed(std::string_view name) {
    if (name == "tf") return UnitSystem::TonnesForce;
    if (name == "si") return UnitSystem::SI;
    return std::nullopt;
}

double DisplayValue(double tonnesForce, UnitSystem units) {
    if (units == UnitSystem::TonnesForce) return tonnesForce;
    return static_cast<double>(static_cast<long double>(tonnesForce) * KilonewtonsPerTonneForce);
}

std::vector<double> DisplayValues(std::span<const double> tonnesForce, UnitSystem units) {
    std::vector<double> shown;
    shown.reserve(tonnesForce.size());
    for (double v : tonnesForce) shown.push_back(DisplayValue(v, units));
    return shown;
}

std::string UnitText(std::string_view tonnesForceUnit, UnitSystem units) {
    if (units == UnitSystem::TonnesForce) return std::string(tonnesForceUnit);
    // The units of the diagrams and of the span coordinate.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SiUnits{{
        {"Т", "kN"}, {"Т/м", "kN/m"}, {"Т*м", "kN·m"}, {"м", "m"}}};
    for (const auto& [tf, si] : SiUnits)
        if (tonnesForceUnit == tf) return std::string(si);
    return std::string(tonnesForceUnit);
}
