#include "input/input_report.h"

#include <algorithm>
#include <array>

#include "input/conversions.h"

namespace {

// Lines for the first `count` slots, at most the slots the record has; a
// negative count gives none.
template <std::size_t Slots>
void AddSlotLines(std::vector<std::string>& lines, const char* prefix, const char* joint,
                  std::int32_t count, const std::array<double, Slots>& values) {
    const int shown = std::min<int>(count, static_cast<int>(Slots));
    for (int i = 1; i <= shown; ++i)
        lines.push_back(prefix + FormatCount(i) + joint + FormatFixed(values[i - 1]));
}

std::string RootAndTip(const char* label, double root, double tip) {
    return label + FormatFixed(root) + "  " + FormatFixed(tip);
}

}  // namespace

std::vector<std::string> InputReportLines(const WingModel& m) {
    std::vector<std::string> lines;
    lines.reserve(64);
    lines.push_back(" ИСХОДНЫЕ ДАННЫЕ: ");
    lines.push_back(" Хорда корневая:" + FormatFixed(m.RootChord));
    lines.push_back(" Хорда концевая:" + FormatFixed(m.TipChord));
    lines.push_back(" Размах крыла:" + FormatFixed(m.Span));
    lines.push_back(" Коэффициент безопасности:" + FormatFixed(m.SafetyFactor));
    lines.push_back(" Взлетный вес:" + FormatFixed(m.TakeoffWeight));
    lines.push_back(" Эксплуатационная перегрузка:" + FormatFixed(m.LoadFactor));
    lines.push_back(" Угол стреловидности:" + FormatFixed(m.SweepAngle));  // degrees
    lines.push_back(" Относительная толщина профиля в корневом сечении:" +
                    FormatFixed(m.RootThickness));
    lines.push_back(" Относительная толщина профиля в концевом сечении:" +
                    FormatFixed(m.TipThickness));
    lines.push_back(" Вес крыла:" + FormatFixed(m.WingWeight));
    lines.push_back(" Количество топливных баков:" + FormatCount(m.TankCount));
    lines.push_back(" Удельный вес топлива:" + FormatFixed(m.FuelDensity));

    lines.push_back(" Относительные координаты начал баков:");
    AddSlotLines(lines, " Бак:=", "   ", m.TankCount, m.TankStart);
    lines.push_back(" Относительные координаты концов баков:");
    AddSlotLines(lines, " Бак:=", "   ", m.TankCount, m.TankEnd);
    lines.push_back(" Хорды начал баков:");
    AddSlotLines(lines, " Бак:=", "   ", m.TankCount, m.TankStartChord);
    lines.push_back(" Хорды концов баков:");
    AddSlotLines(lines, " Бак:=", "   ", m.TankCount, m.TankEndChord);
    lines.push_back(RootAndTip(
        " Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла:",
        m.FuelAxisRoot, m.FuelAxisTip));

    lines.push_back(" Количество агрегатов:" + FormatCount(m.ComponentCount));
    lines.push_back(" Вес агрегатов:");
    AddSlotLines(lines, " Агрегат:=", "   G=", m.ComponentCount, m.ComponentWeight);
    lines.push_back(" Относительные координаты агрегатов по Z:");
    AddSlotLines(lines, " Агрегат:=", "   Z=", m.ComponentCount, m.ComponentZ);
    lines.push_back(" Расстояние от условной оси до ц.т. агрегатов:");
    AddSlotLines(lines, " Агрегат:=", "   H=", m.ComponentCount, m.ComponentAxisDistance);

    lines.push_back(RootAndTip(
        " Расстояние от условной оси до линии центров давления в корне и конце крыла:",
        m.PressureAxisRoot, m.PressureAxisTip));
    lines.push_back(RootAndTip(
        " Расстояние от условной оси до линии центров жесткости в корне и конце крыла:",
        m.StiffnessAxisRoot, m.StiffnessAxisTip));
    lines.push_back(RootAndTip(
        " Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла:",
        m.WingCgAxisRoot, m.WingCgAxisTip));

    lines.push_back(" Относительная циркуляция, 11 значений:");
    for (int station : ReferenceStation) lines.push_back(" " + FormatFixed(m.Circulation[station]));
    return lines;
}
