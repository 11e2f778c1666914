#include "output/units.h"

#include <array>
#include <utility>

#include "model/text_language.h"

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

namespace {
UnitSystem UnitsOfTheRun = UnitSystem::TonnesForce;

// The tonnes-force units as the tables write them, each with its words in the
// language of the run (English: "tf", "tf/m", "tf·m", "m").
constexpr std::array<const char*, 5> TonnesForceUnits{
    TEXT_NOOP("Tables", "Т"), TEXT_NOOP("Tables", "Т/м"), TEXT_NOOP("Tables", "Т*м"), TEXT_NOOP("Tables", "м"),
    TEXT_NOOP("Tables", "т")};
}  // namespace

std::string UnitText(std::string_view tonnesForceUnit, UnitSystem units) {
    if (units == UnitSystem::TonnesForce) {
        for (const char* unit : TonnesForceUnits)
            if (tonnesForceUnit == unit) return TableText(unit);
        return std::string(tonnesForceUnit);
    }
    // The units of the diagrams and of the span coordinate.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> SiUnits{{
        {"Т", "kN"}, {"Т/м", "kN/m"}, {"Т*м", "kN·m"}, {"м", "m"}}};
    for (const auto& [tf, si] : SiUnits)
        if (tonnesForceUnit == tf) return std::string(si);
    return std::string(tonnesForceUnit);
}

std::string AxisCaption(std::string_view caption, UnitSystem units) {
    const std::size_t comma = caption.rfind(',');
    if (comma == std::string_view::npos) return std::string(caption);
    // Blanks after the comma stay where the title has them.
    const std::size_t unit = caption.find_first_not_of(' ', comma + 1);
    if (unit == std::string_view::npos) return std::string(caption);
    return std::string(caption.substr(0, unit)) + UnitText(caption.substr(unit), units);
}

void SetRunUnits(UnitSystem units) { UnitsOfTheRun = units; }

UnitSystem RunUnits() { return UnitsOfTheRun; }
