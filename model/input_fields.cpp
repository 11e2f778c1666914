// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/input_fields.h"
#include "model/text_language.h"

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
    return Number<Member>(D::TanksComponentsAxes, name, edit, defaultText, caption, S::Root, meaning, TEXT_NOOP("Tables", "м"));
}

template <auto Member>
constexpr InputField Tip(const char* name, const char* edit, const char* defaultText,
                         const char* caption, const char* meaning) {
    return Number<Member>(D::TanksComponentsAxes, name, edit, defaultText, caption, S::Tip, meaning, TEXT_NOOP("Tables", "м"));
}

// Row labels of the tanks, components and axes dialog, shared by the slots of a row.
namespace Row {
const char* const TankStarts = TEXT_NOOP("Tables", "Относительные координаты начал баков");
const char* const TankEnds = TEXT_NOOP("Tables", "Относительные координаты концов баков");
const char* const TankStartChords = TEXT_NOOP("Tables", "Хорды начала баков, м");
const char* const TankEndChords = TEXT_NOOP("Tables", "Хорды концов баков, м");
const char* const FuelAxis =
    TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла, м");
const char* const Components = TEXT_NOOP("Tables", "Количество агрегатов");
const char* const ComponentWeights = TEXT_NOOP("Tables", "Вес агрегатов, т");
const char* const ComponentZs = TEXT_NOOP("Tables", "Относительные координаты агрегатов по Z");
const char* const ComponentAxes = TEXT_NOOP("Tables", "Расстояние от условной оси до Ц.Т. агрегатов, м");
const char* const PressureAxis = TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Д. в корне и конце крыла, м");
const char* const StiffnessAxis =
    TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Ж. крыла в корне и конце крыла, м");
const char* const WingCgAxis =
    TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла, м");
}  // namespace Row

// Advice on the tank length, over the first two tanks' start and end.
const char* const TankHintFirst =
    TEXT_NOOP("Tables", "Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2*L     ");
const char* const TankHintSecond =
    TEXT_NOOP("Tables", "Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2 *L    ");

}  // namespace

const std::array<InputField, InputFieldCount> InputFields = {{
    // The main-parameters dialog TNagr.
    Main<&M::RootChord>("RootChord", "Edit120", "4.92", TEXT_NOOP("Tables", "Хорда корневая, м"), TEXT_NOOP("Tables", "Хорда корневая"), TEXT_NOOP("Tables", "м")),
    Main<&M::TipChord>("TipChord", "Edit121", "1.64", TEXT_NOOP("Tables", "Хорда концевая, м"), TEXT_NOOP("Tables", "Хорда концевая"), TEXT_NOOP("Tables", "м")),
    Main<&M::Span>("Span", "Edit122", "37", TEXT_NOOP("Tables", "Размах крыла, м"), TEXT_NOOP("Tables", "Размах крыла"), TEXT_NOOP("Tables", "м")),
    Main<&M::SafetyFactor>("SafetyFactor", "Edit123", "1.5", TEXT_NOOP("Tables", "Коэффициент безопасности"),
                           TEXT_NOOP("Tables", "Коэффициент безопасности"), ""),
    Main<&M::TakeoffWeight>("TakeoffWeight", "Edit124", "38", TEXT_NOOP("Tables", "Взлетный вес, т"), TEXT_NOOP("Tables", "Взлётный вес"), TEXT_NOOP("Tables", "т")),
    Main<&M::LoadFactor>("LoadFactor", "Edit125", "3", TEXT_NOOP("Tables", "Эксплуатационная пергрузка"),
                         TEXT_NOOP("Tables", "Эксплуатационная перегрузка"), ""),
    Main<&M::SweepAngle>("SweepAngle", "Edit126", "7", TEXT_NOOP("Tables", "Угол стреловидности, град "),
                         TEXT_NOOP("Tables", "Угол стреловидности"), TEXT_NOOP("Tables", "град")),
    Main<&M::RootThickness>("RootThickness", "Edit127", "0.167",
                            TEXT_NOOP("Tables", "Относительная  толщина профиля в корневом сечении"),
                            TEXT_NOOP("Tables", "Относительная толщина профиля в корневом сечении"), ""),
    Main<&M::TipThickness>("TipThickness", "Edit128", "0.15",
                           TEXT_NOOP("Tables", "Относительная толщина профиля в концевом сечении "),
                           TEXT_NOOP("Tables", "Относительная толщина профиля в концевом сечении"), ""),
    Main<&M::WingWeight>("WingWeight", "Edit129", "3", TEXT_NOOP("Tables", "Вес крыла, т "), TEXT_NOOP("Tables", "Вес крыла"), TEXT_NOOP("Tables", "т")),
    Count<&M::TankCount>(D::MainParameters, "TankCount", "Edit130", "2", TEXT_NOOP("Tables", "Количество топливных баков"),
                         TEXT_NOOP("Tables", "Количество топливных баков"), TankCountFits, TankCountOutOfRange, MaxTanks),
    Main<&M::FuelDensity>("FuelDensity", "Edit131", "0.77", TEXT_NOOP("Tables", "Удельный вес топлива, т/м*м*м "),
                          TEXT_NOOP("Tables", "Удельный вес топлива"), TEXT_NOOP("Tables", "т/м³")),

    // The circulation dialog TForm1.
    Point<0>("Circulation[0]", "Edit200", "1.321", 1, TEXT_NOOP("Tables", "Относительная циркуляция, точка 1")),
    Point<100>("Circulation[100]", "Edit201", "1.3124", 2, TEXT_NOOP("Tables", "Относительная циркуляция, точка 2")),
    Point<200>("Circulation[200]", "Edit202", "1.2858", 3, TEXT_NOOP("Tables", "Относительная циркуляция, точка 3")),
    Point<300>("Circulation[300]", "Edit203", "1.2395", 4, TEXT_NOOP("Tables", "Относительная циркуляция, точка 4")),
    Point<400>("Circulation[400]", "Edit204", "1.1713", 5, TEXT_NOOP("Tables", "Относительная циркуляция, точка 5")),
    Point<500>("Circulation[500]", "Edit205", "1.0811", 6, TEXT_NOOP("Tables", "Относительная циркуляция, точка 6")),
    Point<600>("Circulation[600]", "Edit206", "0.9727", 7, TEXT_NOOP("Tables", "Относительная циркуляция, точка 7")),
    Point<700>("Circulation[700]", "Edit207", "0.8622", 8, TEXT_NOOP("Tables", "Относительная циркуляция, точка 8")),
    Point<800>("Circulation[800]", "Edit208", "0.7241", 9, TEXT_NOOP("Tables", "Относительная циркуляция, точка 9")),
    Point<900>("Circulation[900]", "Edit209", "0.5664", 10, TEXT_NOOP("Tables", "Относительная циркуляция, точка 10")),
    Point<950>("Circulation[950]", "Edit210", "0.447", 11, TEXT_NOOP("Tables", "Относительная циркуляция, точка 11")),

    // The tanks, components and axes dialog TForm2, row by row.
    Tank<&M::TankStart, 0>("TankStart[0]", "Edit1", "0.1", Row::TankStarts,
                           TEXT_NOOP("Tables", "Относительная координата начала бака 1"), "", TankHintFirst),
    Tank<&M::TankStart, 1>("TankStart[1]", "Edit2", "0.3", Row::TankStarts,
                           TEXT_NOOP("Tables", "Относительная координата начала бака 2"), "", TankHintSecond),
    Tank<&M::TankStart, 2>("TankStart[2]", "Edit27", "", Row::TankStarts,
                           TEXT_NOOP("Tables", "Относительная координата начала бака 3"), ""),
    Tank<&M::TankStart, 3>("TankStart[3]", "Edit29", "", Row::TankStarts,
                           TEXT_NOOP("Tables", "Относительная координата начала бака 4"), ""),
    Tank<&M::TankEnd, 0>("TankEnd[0]", "Edit3", "0.2", Row::TankEnds,
                         TEXT_NOOP("Tables", "Относительная координата конца бака 1"), "", TankHintFirst),
    Tank<&M::TankEnd, 1>("TankEnd[1]", "Edit4", "0.65", Row::TankEnds,
                         TEXT_NOOP("Tables", "Относительная координата конца бака 2"), "", TankHintSecond),
    Tank<&M::TankEnd, 2>("TankEnd[2]", "Edit28", "", Row::TankEnds,
                         TEXT_NOOP("Tables", "Относительная координата конца бака 3"), ""),
    Tank<&M::TankEnd, 3>("TankEnd[3]", "Edit30", "", Row::TankEnds,
                         TEXT_NOOP("Tables", "Относительная координата конца бака 4"), ""),
    Tank<&M::TankStartChord, 0>("TankStartChord[0]", "Edit5", "2.68", Row::TankStartChords,
                                TEXT_NOOP("Tables", "Хорда начала бака 1"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankStartChord, 1>("TankStartChord[1]", "Edit6", "2.28", Row::TankStartChords,
                                TEXT_NOOP("Tables", "Хорда начала бака 2"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankStartChord, 2>("TankStartChord[2]", "Edit31", "", Row::TankStartChords,
                                TEXT_NOOP("Tables", "Хорда начала бака 3"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankStartChord, 3>("TankStartChord[3]", "Edit32", "", Row::TankStartChords,
                                TEXT_NOOP("Tables", "Хорда начала бака 4"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankEndChord, 0>("TankEndChord[0]", "Edit7", "2.48", Row::TankEndChords,
                              TEXT_NOOP("Tables", "Хорда конца бака 1"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankEndChord, 1>("TankEndChord[1]", "Edit8", "1.58", Row::TankEndChords,
                              TEXT_NOOP("Tables", "Хорда конца бака 2"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankEndChord, 2>("TankEndChord[2]", "Edit33", "", Row::TankEndChords,
                              TEXT_NOOP("Tables", "Хорда конца бака 3"), TEXT_NOOP("Tables", "м")),
    Tank<&M::TankEndChord, 3>("TankEndChord[3]", "Edit34", "", Row::TankEndChords,
                              TEXT_NOOP("Tables", "Хорда конца бака 4"), TEXT_NOOP("Tables", "м")),
    Root<&M::FuelAxisRoot>("FuelAxisRoot", "Edit9", "2.64", Row::FuelAxis,
                           TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Т. топлива в корне")),
    Tip<&M::FuelAxisTip>("FuelAxisTip", "Edit10", "4.2", Row::FuelAxis,
                         TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Т. топлива в конце")),
    Count<&M::ComponentCount>(D::TanksComponentsAxes, "ComponentCount", "Edit11", "1", Row::Components,
                              TEXT_NOOP("Tables", "Количество агрегатов"), ComponentCountFits, ComponentCountOutOfRange,
                              MaxComponents),
    Component<&M::ComponentWeight, 0>("ComponentWeight[0]", "Edit12", "0.89", Row::ComponentWeights,
                                      TEXT_NOOP("Tables", "Вес агрегата 1"), TEXT_NOOP("Tables", "т")),
    Component<&M::ComponentWeight, 1>("ComponentWeight[1]", "Edit13", "", Row::ComponentWeights,
                                      TEXT_NOOP("Tables", "Вес агрегата 2"), TEXT_NOOP("Tables", "т")),
    Component<&M::ComponentWeight, 2>("ComponentWeight[2]", "Edit24", "", Row::ComponentWeights,
                                      TEXT_NOOP("Tables", "Вес агрегата 3"), TEXT_NOOP("Tables", "т")),
    Component<&M::ComponentWeight, 3>("ComponentWeight[3]", "Edit35", "", Row::ComponentWeights,
                                      TEXT_NOOP("Tables", "Вес агрегата 4"), TEXT_NOOP("Tables", "т")),
    Component<&M::ComponentWeight, 4>("ComponentWeight[4]", "Edit36", "", Row::ComponentWeights,
                                      TEXT_NOOP("Tables", "Вес агрегата 5"), TEXT_NOOP("Tables", "т")),
    Component<&M::ComponentZ, 0>("ComponentZ[0]", "Edit14", "0.25", Row::ComponentZs,
                                 TEXT_NOOP("Tables", "Относительная координата агрегата 1 по Z"), ""),
    Component<&M::ComponentZ, 1>("ComponentZ[1]", "Edit15", "", Row::ComponentZs,
                                 TEXT_NOOP("Tables", "Относительная координата агрегата 2 по Z"), ""),
    Component<&M::ComponentZ, 2>("ComponentZ[2]", "Edit25", "", Row::ComponentZs,
                                 TEXT_NOOP("Tables", "Относительная координата агрегата 3 по Z"), ""),
    Component<&M::ComponentZ, 3>("ComponentZ[3]", "Edit37", "", Row::ComponentZs,
                                 TEXT_NOOP("Tables", "Относительная координата агрегата 4 по Z"), ""),
    Component<&M::ComponentZ, 4>("ComponentZ[4]", "Edit38", "", Row::ComponentZs,
                                 TEXT_NOOP("Tables", "Относительная координата агрегата 5 по Z"), ""),
    Component<&M::ComponentAxisDistance, 0>("ComponentAxisDistance[0]", "Edit16", "-0.88",
                                            Row::ComponentAxes,
                                            TEXT_NOOP("Tables", "Расстояние от условной оси до Ц.Т. агрегата 1"), TEXT_NOOP("Tables", "м")),
    Component<&M::ComponentAxisDistance, 1>("ComponentAxisDistance[1]", "Edit17", "", Row::ComponentAxes,
                                            TEXT_NOOP("Tables", "Расстояние от условной оси до Ц.Т. агрегата 2"), TEXT_NOOP("Tables", "м")),
    Component<&M::ComponentAxisDistance, 2>("ComponentAxisDistance[2]", "Edit26", "", Row::ComponentAxes,
                                            TEXT_NOOP("Tables", "Расстояние от условной оси до Ц.Т. агрегата 3"), TEXT_NOOP("Tables", "м")),
    Component<&M::ComponentAxisDistance, 3>("ComponentAxisDistance[3]", "Edit39", "", Row::ComponentAxes,
                                            TEXT_NOOP("Tables", "Расстояние от условной оси до Ц.Т. агрегата 4"), TEXT_NOOP("Tables", "м")),
    Component<&M::ComponentAxisDistance, 4>("ComponentAxisDistance[4]", "Edit40", "", Row::ComponentAxes,
                                            TEXT_NOOP("Tables", "Расстояние от условной оси до Ц.Т. агрегата 5"), TEXT_NOOP("Tables", "м")),
    Root<&M::PressureAxisRoot>("PressureAxisRoot", "Edit18", "1.72", Row::PressureAxis,
                               TEXT_NOOP("Tables", "Расстояние от условной оси до линии центров давления в корне")),
    Tip<&M::PressureAxisTip>("PressureAxisTip", "Edit19", "3.86", Row::PressureAxis,
                             TEXT_NOOP("Tables", "Расстояние от условной оси до линии центров давления в конце")),
    Root<&M::StiffnessAxisRoot>("StiffnessAxisRoot", "Edit20", "2.4", Row::StiffnessAxis,
                                TEXT_NOOP("Tables", "Расстояние от условной оси до линии центров жесткости в корне")),
    Tip<&M::StiffnessAxisTip>("StiffnessAxisTip", "Edit21", "4.12", Row::StiffnessAxis,
                              TEXT_NOOP("Tables", "Расстояние от условной оси до линии центров жесткости в конце")),
    Root<&M::WingCgAxisRoot>("WingCgAxisRoot", "Edit22", "2.2", Row::WingCgAxis,
                             TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Т. крыла в корне")),
    Tip<&M::WingCgAxisTip>("WingCgAxisTip", "Edit23", "4", Row::WingCgAxis,
                           TEXT_NOOP("Tables", "Расстояние от условной оси до линии Ц.Т. крыла в конце")),
}};

std::span<const InputField> DialogFields(InputDialog dialog) {
    const auto first = std::find_if(InputFields.begin(), InputFields.end(),
                                     [dialog](const InputField& f) { return f.dialog == dialog; });
    const auto last = std::find_if(first, InputFields.end(),
                                   [dialog](const InputField& f) { return f.dialog != dialog; });
    return {first, last};
}
