// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/input_report.h"

#include <algorithm>
#include <array>

#include "input/conversions.h"

namespace {

// Units of the report's values.
constexpr const char* None = "";
constexpr const char* Metre = "м";
constexpr const char* Tonne = "Т";
constexpr const char* Degree = "град";
constexpr const char* TonnePerCubicMetre = "Т/м³";

// A value as the report prints it, so that it can be typed back in exactly:
// FormatFixedExact, then its unit when shown.
class ValueText {
public:
    explicit ValueText(ReportUnits units) : units_(units) {}
    std::string operator()(double x, const char* unit) const {
        std::string text = FormatFixedExact(x);
        if (units_ == ReportUnits::Shown && *unit) text.append("\u00a0").append(unit);
        return text;
    }

private:
    ReportUnits units_;
};

// Lines for the first `count` slots, at most the slots the record has; a
// negative count gives none.
template <std::size_t Slots>
void AddSlotLines(std::vector<std::string>& lines, const ValueText& value, const char* prefix,
                  const char* joint, std::int32_t count, const std::array<double, Slots>& values,
                  const char* unit) {
    const int shown = std::min<int>(count, static_cast<int>(Slots));
    for (int i = 1; i <= shown; ++i)
        lines.push_back(prefix + FormatCount(i) + joint + value(values[i - 1], unit));
}

}  // namespace

std::vector<std::string> InputReportLines(const WingModel& m, ReportUnits units) {
    const ValueText value(units);
    auto rootAndTip = [&value](const char* label, double root, double tip) {
        return label + value(root, Metre) + "  " + value(tip, Metre);
    };
    std::vector<std::string> lines;
    lines.reserve(64);
    lines.push_back(" ИСХОДНЫЕ ДАННЫЕ: ");
    lines.push_back(" Хорда корневая:" + value(m.RootChord, Metre));
    lines.push_back(" Хорда концевая:" + value(m.TipChord, Metre));
    lines.push_back(" Размах крыла:" + value(m.Span, Metre));
    lines.push_back(" Коэффициент безопасности:" + value(m.SafetyFactor, None));
    lines.push_back(" Взлетный вес:" + value(m.TakeoffWeight, Tonne));
    lines.push_back(" Эксплуатационная перегрузка:" + value(m.LoadFactor, None));
    lines.push_back(" Угол стреловидности:" + value(m.SweepAngle, Degree));
    lines.push_back(" Относительная толщина профиля в корневом сечении:" +
                    value(m.RootThickness, None));
    lines.push_back(" Относительная толщина профиля в концевом сечении:" +
                    value(m.TipThickness, None));
    lines.push_back(" Вес крыла:" + value(m.WingWeight, Tonne));
    lines.push_back(" Количество топливных баков:" + FormatCount(m.TankCount));
    lines.push_back(" Удельный вес топлива:" + value(m.FuelDensity, TonnePerCubicMetre));

    // A heading with no tank or component under it is left out.
    if (m.TankCount > 0) {
        lines.push_back(" Относительные координаты начал баков:");
        AddSlotLines(lines, value, " Бак:=", "   ", m.TankCount, m.TankStart, None);
        lines.push_back(" Относительные координаты концов баков:");
        AddSlotLines(lines, value, " Бак:=", "   ", m.TankCount, m.TankEnd, None);
        lines.push_back(" Хорды начал баков:");
        AddSlotLines(lines, value, " Бак:=", "   ", m.TankCount, m.TankStartChord, Metre);
        lines.push_back(" Хорды концов баков:");
        AddSlotLines(lines, value, " Бак:=", "   ", m.TankCount, m.TankEndChord, Metre);
    }
    lines.push_back(rootAndTip(
        " Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла:",
        m.FuelAxisRoot, m.FuelAxisTip));

    lines.push_back(" Количество агрегатов:" + FormatCount(m.ComponentCount));
    if (m.ComponentCount > 0) {
        lines.push_back(" Вес агрегатов:");
        AddSlotLines(lines, value, " Агрегат:=", "   G=", m.ComponentCount, m.ComponentWeight, Tonne);
        lines.push_back(" Относительные координаты агрегатов по Z:");
        AddSlotLines(lines, value, " Агрегат:=", "   Z=", m.ComponentCount, m.ComponentZ, None);
        lines.push_back(" Расстояние от условной оси до ц.т. агрегатов:");
        AddSlotLines(lines, value, " Агрегат:=", "   H=", m.ComponentCount, m.ComponentAxisDistance, Metre);
    }

    lines.push_back(rootAndTip(
        " Расстояние от условной оси до линии центров давления в корне и конце крыла:",
        m.PressureAxisRoot, m.PressureAxisTip));
    lines.push_back(rootAndTip(
        " Расстояние от условной оси до линии центров жесткости в корне и конце крыла:",
        m.StiffnessAxisRoot, m.StiffnessAxisTip));
    lines.push_back(rootAndTip(
        " Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла:",
        m.WingCgAxisRoot, m.WingCgAxisTip));

    lines.push_back(" Относительная циркуляция, 11 значений:");
    for (int station : ReferenceStation) lines.push_back(" " + value(m.Circulation[station], None));
    return lines;
}
