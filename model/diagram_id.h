// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one name of each of the twenty distributions that have a diagram: the
// diagram table's row, the plain-language names, the summary charts' terms,
// the envelope's quantities and the report's root results all name a diagram
// by it. The ids follow the model's fields and the order of the diagram
// table (load group by load group; within a group load, shear, moment), so
// an id is also its row's index.

#include <cstddef>
#include <cstdint>

enum class DiagramId : std::uint8_t {
    AeroLoad,
    AeroShear,
    AeroMoment,
    WingWeightLoad,
    WingWeightShear,
    WingWeightMoment,
    TankLoad,
    TankShear,
    TankMoment,
    ComponentShear,
    ComponentMoment,
    TotalShear,
    TotalMoment,
    AeroAxisMoment,
    WingWeightAxisMoment,
    TankAxisMoment,
    ComponentAxisMoment,
    TotalAxisMoment,
    BendingMoment,
    TwistingMoment,
};

inline constexpr int DiagramCount = 20;

// The row of a diagram in the diagram table and in the table of names.
constexpr std::size_t RowOf(DiagramId id) { return static_cast<std::size_t>(id); }

static_assert(RowOf(DiagramId::TwistingMoment) + 1 == DiagramCount, "one id for each diagram");
