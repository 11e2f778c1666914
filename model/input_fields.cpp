// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/input_fields.h"

#include <algorithm>

#include "model/counts.h"

namespace {

using M = WingModel;
using D = InputDialog;
using S = InputSlot;

template <auto Member>
double& NumberAt(M& m) { return m.*Member; }
template <auto Member>
double ReadNumberAt(const M& m) { return m.*Member; }
template <auto Member, int Slot>
double& SlotAt(M& m) { return (m.*Member)[Slot]; }
template <auto Member, int Slot>
double ReadSlotAt(const M& m) { return (m.*Member)[Slot]; }
template <auto Member>
std::int32_t& CountAt(M& m) { return m.*Member; }
template <auto Member>
std::int32_t ReadCountAt(const M& m) { return m.*Member; }

// The rows by kind. Their text arguments stand in the order of the columns:
// model field, edit, default text, row label, meaning, unit.

template <auto Member>
constexpr InputField Number(D dialog, const char* name, const char* edit, const char* defaultText,
                            const char* caption, S slotKind, const char* meaning, const char* unit) {
    return {name,    dialog, edit, defaultText, caption, slotKind, 0, nullptr, meaning, unit,
            &NumberAt<Member>, &ReadNumberAt<Member>, nullptr, nullptr, nullptr, nullptr};
}

template <auto Member, int Index>
constexpr InputField ArraySlot(D dialog, const char* name, const char* edit, const char* defaultText,
                          const char* caption, S slotKind, int number, const char* meaning,
                          const char* unit, const char* hint = nullptr) {
    return {name,  dialog, edit, defaultText, caption, slotKind, number, hint, meaning, unit,
            &SlotAt<Member, Index>, &ReadSlotAt<Member, Index>, nullptr, nullptr, nullptr, nullptr};
}

template <auto Member>
constexpr InputField Count(D dialog, const char* name, const char* edit, const char* defaultText,
                           const char* caption, const char* meaning, bool (*fits)(std::int32_t),
                           std::string (*refusal)(std::int32_t), std::int32_t max) {
    return {name,    dialog, edit, defaultText, caption, S::None, 0, nullptr, meaning, "",
            nullptr, nullptr, &CountAt<Member>, &ReadCountAt<Member>, fits, refusal, max};
}

// A main parameter: a labelled row of its own in the main-parameters dialog.
template <auto Member>
constexpr InputField Main(const char* name, const char* edit, const char* defaultText,
                          const char* caption, const char* meaning, const char* unit) {
    return Number<Member>(D::MainParameters, name, edit, defaultText, caption, S::None, meaning, unit);
}

// A circulation value at a reference station; the dialog has no labels.
template <int Station>
constexpr InputField Point(const char* name, const char* edit, const char* defaultText, int point,
                           const char* meaning) {
    return ArraySlot<&M::Circulation, Station>(D::Circulation, name, edit, defaultText, nullptr, S::Point,
                                          point, meaning, "");
}

// A slot of a tank or component row of the tanks, components and axes dialog.
template <auto Member, int Index>
constexpr InputField Tank(const char* name, const char* edit, const char* defaultText,
                          const char* caption, const char* meaning, const char* unit,
                          const char* hint = nullptr) {
    return ArraySlot<Member, Index>(D::TanksComponentsAxes, name, edit, defaultText, caption, S::Tank,
                               Index + 1, meaning, unit, hint);
}

template <auto Member, int Index>
constexpr InputField Component(const char* name, const char* edit, const char* defaultText,
                               const char* caption, const char* meaning, const char* unit) {
    return ArraySlot<Member, Index>(D::TanksComponentsAxes, name, edit, defaultText, caption,
                               S::Component, Index + 1, meaning, unit);
}

// The root or tip value of a distance row, in metres.
template <auto Member>
constexpr InputField Root(const char* name, const char* edit, const char* defaultText,
                          const char* caption, const char* meaning) {
    return Number<Member>(D::TanksComponentsAxes, name, edit, defaultText, caption, S::Root, meaning, "м");
}

template <auto Member>
constexpr InputField Tip(const char* name, const char* edit, const char* defaultText,
                         const char* caption, const char* meaning) {
    return Number<Member>(D::TanksComponentsAxes, name, edit, defaultText, caption, S::Tip, meaning, "м");
}

// Row labels of the tanks, components and axes dialog, shared by the slots of a row.
const char* const TankStarts = "Относительные координаты начал баков";
const char* const TankEnds = "Относительные координаты концов баков";
const char* const TankStartChords = "Хорды начала баков, м";
const char* const TankEndChords = "Хорды концов баков, м";
const char* const FuelAxis =
    "Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла, м";
const char* const Components = "Количество агрегатов";
const char* const ComponentWeights = "Вес агрегатов, т";
const char* const ComponentZs = "Относительные координаты агрегатов по Z";
const char* const ComponentAxes = "Расстояние от условной оси до Ц.Т. агрегатов, м";
const char* const PressureAxis = "Расстояние от условной оси до линии Ц.Д. в корне и конце крыла, м";
const char* const StiffnessAxis =
    "Расстояние от условной оси до линии Ц.Ж. крыла в корне и конце крыла, м";
const char* const WingCgAxis =
    "Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла, м";

// Advice on the tank length, over the first two tanks' start and end.
const char* const TankHintFirst =
    "Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2*L     ";
const char* const TankHintSecond =
    "Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2 *L    ";

}  // namespace

const std::array<InputField, InputFieldCount> InputFields = {{
    // The main-parameters dialog TNagr.
    Main<&M::RootChord>("RootChord", "Edit120", "4.92", "Хорда корневая, м", "Хорда корневая", "м"),
    Main<&M::TipChord>("TipChord", "Edit121", "1.64", "Хорда концевая, м", "Хорда концевая", "м"),
    Main<&M::Span>("Span", "Edit122", "37", "Размах крыла, м", "Размах крыла", "м"),
    Main<&M::SafetyFactor>("SafetyFactor", "Edit123", "1.5", "Коэффициент безопасности",
                           "Коэффициент безопасности", ""),
    Main<&M::TakeoffWeight>("TakeoffWeight", "Edit124", "38", "Взлетный вес, т", "Взлётный вес", "т"),
    Main<&M::LoadFactor>("LoadFactor", "Edit125", "3", "Эксплуатационная пергрузка",
                         "Эксплуатационная перегрузка", ""),
    Main<&M::SweepAngle>("SweepAngle", "Edit126", "7", "Угол стреловидности, град ",
                         "Угол стреловидности", "град"),
    Main<&M::RootThickness>("RootThickness", "Edit127", "0.167",
                            "Относительная  толщина профиля в корневом сечении",
                            "Относительная толщина профиля в корневом сечении", ""),
    Main<&M::TipThickness>("TipThickness", "Edit128", "0.15",
                           "Относительная толщина профиля в концевом сечении ",
                           "Относительная толщина профиля в концевом сечении", ""),
    Main<&M::WingWeight>("WingWeight", "Edit129", "3", "Вес крыла, т ", "Вес крыла", "т"),
    Count<&M::TankCount>(D::MainParameters, "TankCount", "Edit130", "2", "Количество топливных баков",
                         "Количество топливных баков", TankCountFits, TankCountOutOfRange, MaxTanks),
    Main<&M::FuelDensity>("FuelDensity", "Edit131", "0.77", "Удельный вес топлива, т/м*м*м ",
                          "Удельный вес топлива", "т/м³"),

    // The circulation dialog TForm1.
    Point<0>("Circulation[0]", "Edit200", "1.321", 1, "Относительная циркуляция, точка 1"),
    Point<100>("Circulation[100]", "Edit201", "1.3124", 2, "Относительная циркуляция, точка 2"),
    Point<200>("Circulation[200]", "Edit202", "1.2858", 3, "Относительная циркуляция, точка 3"),
    Point<300>("Circulation[300]", "Edit203", "1.2395", 4, "Относительная циркуляция, точка 4"),
    Point<400>("Circulation[400]", "Edit204", "1.1713", 5, "Относительная циркуляция, точка 5"),
    Point<500>("Circulation[500]", "Edit205", "1.0811", 6, "Относительная циркуляция, точка 6"),
    Point<600>("Circulation[600]", "Edit206", "0.9727", 7, "Относительная циркуляция, точка 7"),
    Point<700>("Circulation[700]", "Edit207", "0.8622", 8, "Относительная циркуляция, точка 8"),
    Point<800>("Circulation[800]", "Edit208", "0.7241", 9, "Относительная циркуляция, точка 9"),
    Point<900>("Circulation[900]", "Edit209", "0.5664", 10, "Относительная циркуляция, точка 10"),
    Point<950>("Circulation[950]", "Edit210", "0.447", 11, "Относительная циркуляция, точка 11"),

    // The tanks, components and axes dialog TForm2, row by row.
    Tank<&M::TankStart, 0>("TankStart[0]", "Edit1", "0.1", TankStarts,
                           "Относительная координата начала бака 1", "", TankHintFirst),
    Tank<&M::TankStart, 1>("TankStart[1]", "Edit2", "0.3", TankStarts,
                           "Относительная координата начала бака 2", "", TankHintSecond),
    Tank<&M::TankStart, 2>("TankStart[2]", "Edit27", "", TankStarts,
                           "Относительная координата начала бака 3", ""),
    Tank<&M::TankStart, 3>("TankStart[3]", "Edit29", "", TankStarts,
                           "Относительная координата начала бака 4", ""),
    Tank<&M::TankEnd, 0>("TankEnd[0]", "Edit3", "0.2", TankEnds,
                         "Относительная координата конца бака 1", "", TankHintFirst),
    Tank<&M::TankEnd, 1>("TankEnd[1]", "Edit4", "0.65", TankEnds,
                         "Относительная координата конца бака 2", "", TankHintSecond),
    Tank<&M::TankEnd, 2>("TankEnd[2]", "Edit28", "", TankEnds,
                         "Относительная координата конца бака 3", ""),
    Tank<&M::TankEnd, 3>("TankEnd[3]", "Edit30", "", TankEnds,
                         "Относительная координата конца бака 4", ""),
    Tank<&M::TankStartChord, 0>("TankStartChord[0]", "Edit5", "2.68", TankStartChords,
                                "Хорда начала бака 1", "м"),
    Tank<&M::TankStartChord, 1>("TankStartChord[1]", "Edit6", "2.28", TankStartChords,
                                "Хорда начала бака 2", "м"),
    Tank<&M::TankStartChord, 2>("TankStartChord[2]", "Edit31", "", TankStartChords,
                                "Хорда начала бака 3", "м"),
    Tank<&M::TankStartChord, 3>("TankStartChord[3]", "Edit32", "", TankStartChords,
                                "Хорда начала бака 4", "м"),
    Tank<&M::TankEndChord, 0>("TankEndChord[0]", "Edit7", "2.48", TankEndChords,
                              "Хорда конца бака 1", "м"),
    Tank<&M::TankEndChord, 1>("TankEndChord[1]", "Edit8", "1.58", TankEndChords,
                              "Хорда конца бака 2", "м"),
    Tank<&M::TankEndChord, 2>("TankEndChord[2]", "Edit33", "", TankEndChords,
                              "Хорда конца бака 3", "м"),
    Tank<&M::TankEndChord, 3>("TankEndChord[3]", "Edit34", "", TankEndChords,
                              "Хорда конца бака 4", "м"),
    Root<&M::FuelAxisRoot>("FuelAxisRoot", "Edit9", "2.64", FuelAxis,
                           "Расстояние от условной оси до линии Ц.Т. топлива в корне"),
    Tip<&M::FuelAxisTip>("FuelAxisTip", "Edit10", "4.2", FuelAxis,
                         "Расстояние от условной оси до линии Ц.Т. топлива в конце"),
    Count<&M::ComponentCount>(D::TanksComponentsAxes, "ComponentCount", "Edit11", "1", Components,
                              "Количество агрегатов", ComponentCountFits, ComponentCountOutOfRange,
                              MaxComponents),
    Component<&M::ComponentWeight, 0>("ComponentWeight[0]", "Edit12", "0.89", ComponentWeights,
                                      "Вес агрегата 1", "т"),
    Component<&M::ComponentWeight, 1>("ComponentWeight[1]", "Edit13", "", ComponentWeights,
                                      "Вес агрегата 2", "т"),
    Component<&M::ComponentWeight, 2>("ComponentWeight[2]", "Edit24", "", ComponentWeights,
                                      "Вес агрегата 3", "т"),
    Component<&M::ComponentWeight, 3>("ComponentWeight[3]", "Edit35", "", ComponentWeights,
                                      "Вес агрегата 4", "т"),
    Component<&M::ComponentWeight, 4>("ComponentWeight[4]", "Edit36", "", ComponentWeights,
                                      "Вес агрегата 5", "т"),
    Component<&M::ComponentZ, 0>("ComponentZ[0]", "Edit14", "0.25", ComponentZs,
                                 "Относительная координата агрегата 1 по Z", ""),
    Component<&M::ComponentZ, 1>("ComponentZ[1]", "Edit15", "", ComponentZs,
                                 "Относительная координата агрегата 2 по Z", ""),
    Component<&M::ComponentZ, 2>("ComponentZ[2]", "Edit25", "", ComponentZs,
                                 "Относительная координата агрегата 3 по Z", ""),
    Component<&M::ComponentZ, 3>("ComponentZ[3]", "Edit37", "", ComponentZs,
                                 "Относительная координата агрегата 4 по Z", ""),
    Component<&M::ComponentZ, 4>("ComponentZ[4]", "Edit38", "", ComponentZs,
                                 "Относительная координата агрегата 5 по Z", ""),
    Component<&M::ComponentAxisDistance, 0>("ComponentAxisDistance[0]", "Edit16", "-0.88",
                                            ComponentAxes,
                                            "Расстояние от условной оси до Ц.Т. агрегата 1", "м"),
    Component<&M::ComponentAxisDistance, 1>("ComponentAxisDistance[1]", "Edit17", "", ComponentAxes,
                                            "Расстояние от условной оси до Ц.Т. агрегата 2", "м"),
    Component<&M::ComponentAxisDistance, 2>("ComponentAxisDistance[2]", "Edit26", "", ComponentAxes,
                                            "Расстояние от условной оси до Ц.Т. агрегата 3", "м"),
    Component<&M::ComponentAxisDistance, 3>("ComponentAxisDistance[3]", "Edit39", "", ComponentAxes,
                                            "Расстояние от условной оси до Ц.Т. агрегата 4", "м"),
    Component<&M::ComponentAxisDistance, 4>("ComponentAxisDistance[4]", "Edit40", "", ComponentAxes,
                                            "Расстояние от условной оси до Ц.Т. агрегата 5", "м"),
    Root<&M::PressureAxisRoot>("PressureAxisRoot", "Edit18", "1.72", PressureAxis,
                               "Расстояние от условной оси до линии центров давления в корне"),
    Tip<&M::PressureAxisTip>("PressureAxisTip", "Edit19", "3.86", PressureAxis,
                             "Расстояние от условной оси до линии центров давления в конце"),
    Root<&M::StiffnessAxisRoot>("StiffnessAxisRoot", "Edit20", "2.4", StiffnessAxis,
                                "Расстояние от условной оси до линии центров жесткости в корне"),
    Tip<&M::StiffnessAxisTip>("StiffnessAxisTip", "Edit21", "4.12", StiffnessAxis,
                              "Расстояние от условной оси до линии центров жесткости в конце"),
    Root<&M::WingCgAxisRoot>("WingCgAxisRoot", "Edit22", "2.2", WingCgAxis,
                             "Расстояние от условной оси до линии Ц.Т. крыла в корне"),
    Tip<&M::WingCgAxisTip>("WingCgAxisTip", "Edit23", "4", WingCgAxis,
                           "Расстояние от условной оси до линии Ц.Т. крыла в конце"),
}};

std::span<const InputField> DialogFields(InputDialog dialog) {
    const auto first = std::find_if(InputFields.begin(), InputFields.end(),
                                     [dialog](const InputField& f) { return f.dialog == dialog; });
    const auto last = std::find_if(first, InputFields.end(),
                                   [dialog](const InputField& f) { return f.dialog != dialog; });
    return {first, last};
}
