// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/units_option.h"

#include <string_view>

#include "compute/lift_balance.h"
#include "model/diagram_table.h"
#include "output/lift_balance_line.h"
#include "output/listing_line.h"

namespace {

bool Refuse(std::string& refusal, std::string_view value) {
    refusal = "option --units takes tf or si, not \"" + std::string(value) + "\"";
    return true;
}

}  // namespace

bool ReadUnitsOption(int argc, char** argv, int& i, UnitSystem& units, std::string& refusal) {
    const std::string_view arg = argv[i];
    std::string_view value;
    if (arg == "--units") {
        if (++i == argc) {
            refusal = "option --units needs tf or si";
            return true;
        }
        value = argv[i];
    } else if (arg.starts_with("--units=")) {
        value = arg.substr(8);
    } else {
        return false;
    }
    const std::optional<UnitSystem> named = UnitSystemNamed(value);
    if (!named) return Refuse(refusal, value);
    units = *named;
    return true;
}

std::string CheckUnitsOption(UnitSystem units, bool unitlessOutput, const std::string& output) {
    if (units == UnitSystem::SI && unitlessOutput) return output + " is written in tonnes-force only, not with --units si";
    return {};
}

std::string DiagramListings(const WingModel& m, UnitSystem units) {
    std::string out;
    for (const Diagram& d : Diagrams) {
        out.append(d.symbol).append("\n");
        const Distribution& stored = d.values(m);
        Distribution shown;
        for (std::size_t k = 0; k < stored.size(); ++k) shown[k] = DisplayValue(stored[k], units);
        for (const auto& line : ListingLines(m.StationZ, d.label, shown)) out.append(line).append("\n");
    }
    out.append(LiftBalanceLine(ComputeLiftBalance(m))).append("\n");
    return out;
}
