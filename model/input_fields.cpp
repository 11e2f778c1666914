#include "model/input_fields.h"

namespace {

template <auto Member>
double& Number(WingModel& m) { return m.*Member; }

template <auto Member, int Slot>
double& SlotOf(WingModel& m) { return (m.*Member)[Slot]; }

template <auto Member>
std::int32_t& Count(WingModel& m) { return m.*Member; }

template <auto Member>
constexpr InputField Num(const char* name) { return {name, &Number<Member>, nullptr}; }

template <auto Member, int Slot>
constexpr InputField At(const char* name) { return {name, &SlotOf<Member, Slot>, nullptr}; }

template <auto Member>
constexpr InputField Cnt(const char* name) { return {name, nullptr, &Count<Member>}; }

using M = WingModel;

}  // namespace

const std::array<InputField, InputFieldCount> InputFields = {{
    Num<&M::RootChord>("RootChord"),
    Num<&M::TipChord>("TipChord"),
    Num<&M::Span>("Span"),
    Num<&M::SafetyFactor>("SafetyFactor"),
    Num<&M::TakeoffWeight>("TakeoffWeight"),
    Num<&M::LoadFactor>("LoadFactor"),
    Num<&M::SweepAngle>("SweepAngle"),
    Num<&M::RootThickness>("RootThickness"),
    Num<&M::TipThickness>("TipThickness"),
    Num<&M::WingWeight>("WingWeight"),
    Cnt<&M::TankCount>("TankCount"),
    Num<&M::FuelDensity>("FuelDensity"),
    At<&M::Circulation, 0>("Circulation[0]"),
    At<&M::Circulation, 100>("Circulation[100]"),
    At<&M::Circulation, 200>("Circulation[200]"),
    At<&M::Circulation, 300>("Circulation[300]"),
    At<&M::Circulation, 400>("Circulation[400]"),
    At<&M::Circulation, 500>("Circulation[500]"),
    At<&M::Circulation, 600>("Circulation[600]"),
    At<&M::Circulation, 700>("Circulation[700]"),
    At<&M::Circulation, 800>("Circulation[800]"),
    At<&M::Circulation, 900>("Circulation[900]"),
    At<&M::Circulation, 950>("Circulation[950]"),
    At<&M::TankStart, 0>("TankStart[0]"),
    At<&M::TankStart, 1>("TankStart[1]"),
    At<&M::TankStart, 2>("TankStart[2]"),
    At<&M::TankStart, 3>("TankStart[3]"),
    At<&M::TankEnd, 0>("TankEnd[0]"),
    At<&M::TankEnd, 1>("TankEnd[1]"),
    At<&M::TankEnd, 2>("TankEnd[2]"),
    At<&M::TankEnd, 3>("TankEnd[3]"),
    At<&M::TankStartChord, 0>("TankStartChord[0]"),
    At<&M::TankStartChord, 1>("TankStartChord[1]"),
    At<&M::TankStartChord, 2>("TankStartChord[2]"),
    At<&M::TankStartChord, 3>("TankStartChord[3]"),
    At<&M::TankEndChord, 0>("TankEndChord[0]"),
    At<&M::TankEndChord, 1>("TankEndChord[1]"),
    At<&M::TankEndChord, 2>("TankEndChord[2]"),
    At<&M::TankEndChord, 3>("TankEndChord[3]"),
    Num<&M::FuelAxisRoot>("FuelAxisRoot"),
    Num<&M::FuelAxisTip>("FuelAxisTip"),
    Cnt<&M::ComponentCount>("ComponentCount"),
    At<&M::ComponentWeight, 0>("ComponentWeight[0]"),
    At<&M::ComponentWeight, 1>("ComponentWeight[1]"),
    At<&M::ComponentWeight, 2>("ComponentWeight[2]"),
    At<&M::ComponentWeight, 3>("ComponentWeight[3]"),
    At<&M::ComponentWeight, 4>("ComponentWeight[4]"),
    At<&M::ComponentZ, 0>("ComponentZ[0]"),
    At<&M::ComponentZ, 1>("ComponentZ[1]"),
    At<&M::ComponentZ, 2>("ComponentZ[2]"),
    At<&M::ComponentZ, 3>("ComponentZ[3]"),
    At<&M::ComponentZ, 4>("ComponentZ[4]"),
    At<&M::ComponentAxisDistance, 0>("ComponentAxisDistance[0]"),
    At<&M::ComponentAxisDistance, 1>("ComponentAxisDistance[1]"),
    At<&M::ComponentAxisDistance, 2>("ComponentAxisDistance[2]"),
    At<&M::ComponentAxisDistance, 3>("ComponentAxisDistance[3]"),
    At<&M::ComponentAxisDistance, 4>("ComponentAxisDistance[4]"),
    Num<&M::PressureAxisRoot>("PressureAxisRoot"),
    Num<&M::PressureAxisTip>("PressureAxisTip"),
    Num<&M::StiffnessAxisRoot>("StiffnessAxisRoot"),
    Num<&M::StiffnessAxisTip>("StiffnessAxisTip"),
    Num<&M::WingCgAxisRoot>("WingCgAxisRoot"),
    Num<&M::WingCgAxisTip>("WingCgAxisTip"),
}};
