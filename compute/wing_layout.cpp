// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/wing_layout.h"

#include <algorithm>
#include <cmath>

#include "compute/fault_diagnosis.h"
#include "compute/fp_store.h"

namespace {

using E = Extended;

// The quarter-chord line, and the outline from it: the tip's leading edge
// lies a quarter of the tip chord ahead of the quarter-chord line, so the
// sweep angle is that of the quarter-chord line.
void AddOutline(const WingModel& m, WingLayout& layout) {
    const E L = m.Span;
    const E b0 = m.RootChord;
    const E bt = m.TipChord;

    // The tip's chordwise set-back of the quarter-chord line.
    const double T = Store(std::tan(static_cast<E>(m.SweepRadians)) * (L / 2));
    layout.quarterChordLine = {{0, Store(b0 - 0.25L * b0)}, {1, Store(0.75L * b0 - T)}};

    const double tipLeadingEdge = Store((0.75L * b0 - T) + 0.25L * bt);
    const double tipTrailingEdge = Store(static_cast<E>(tipLeadingEdge) - bt);
    layout.outline = {{0, 0}, {0, m.RootChord}, {1, tipLeadingEdge}, {1, tipTrailingEdge}};
    layout.trailingEdge = {{1, tipTrailingEdge}, {0, 0}};
}

// A characteristic line given by its distances from the reference axis at
// root and tip.
LayoutSeries AxisLine(const WingModel& m, double root, double tip) {
    const E b0 = m.RootChord;
    return {{0, Store(b0 - root)}, {1, Store(b0 - tip)}};
}

// The fuel line at span position z: its distance from the reference axis,
// interpolated between root and tip, drawn from y = RootChord.
double FuelLineAt(const WingModel& m, double z) {
    const E b0 = m.RootChord;
    return Store(b0 - (static_cast<E>(m.FuelAxisRoot) +
                       (static_cast<E>(m.FuelAxisTip) - m.FuelAxisRoot) * z));
}

// Tank i, a quadrilateral centred on the fuel line, its chordwise width the
// start chord at its start and the end chord at its end.
TankOutline TankOutlineOf(const WingModel& m, int i) {
    const double zs = m.TankStart[i], ze = m.TankEnd[i];
    const E cs = m.TankStartChord[i], ce = m.TankEndChord[i];
    const double ys = FuelLineAt(m, zs), ye = FuelLineAt(m, ze);
    const double rearStart = Store(ys - 0.5L * cs), frontStart = Store(ys + 0.5L * cs);
    const double frontEnd = Store(ye + 0.5L * ce), rearEnd = Store(ye - 0.5L * ce);
    return {{{zs, rearStart}, {zs, frontStart}, {ze, frontEnd}, {ze, rearEnd}},
            {{zs, rearStart}, {ze, rearEnd}}};
}

// The spars are the walls of tank 1: each spar axis is the straight line
// through the two corners of one wall, extended to root and tip. B and G are
// the rise of the front and rear line from the end corner back to the root,
// s1 and s2 their change over the span; s1 and s2 equal B / ze and G / ze
// but are computed with the span in both terms.
void AddSparAxes(const WingModel& m, WingLayout& layout) {
    const E L = m.Span;
    const double zs = m.TankStart[0], ze = m.TankEnd[0];
    const E cs = m.TankStartChord[0], ce = m.TankEndChord[0];
    const double ys = FuelLineAt(m, zs), ye = FuelLineAt(m, ze);
    const E zsE = zs, zeE = ze;

    // Front spar, through (zs, ys + cs / 2) and (ze, ye + ce / 2).
    const double B = Store(((((0.5L * cs + ys) - ye) - 0.5L * ce) * zeE) / (zeE - zsE));
    const double frontRoot = Store((0.5L * ce + ye) + B);
    const double s1 = Store(((B * L) / 2) / ((zeE * L) / 2));
    layout.frontSparAxis = {{0, frontRoot}, {1, Store(frontRoot - static_cast<E>(s1))}};

    // Rear spar, through (zs, ys - cs / 2) and (ze, ye - ce / 2); G is taken
    // unsigned and the direction from whether the wall rises towards the tip.
    const double G = Store((std::fabs(((ys - 0.5L * cs) - ye) + 0.5L * ce) * zeE) / (zeE - zsE));
    const double s2 = Store(((G * L) / 2) / ((zeE * L) / 2));
    const bool rises = (ye - 0.5L * ce) > (ys - 0.5L * cs);
    if (rises) {
        const double rearRoot = Store((ye - 0.5L * ce) - G);
        layout.rearSparAxis = {{0, rearRoot}, {1, Store(rearRoot + static_cast<E>(s2))}};
    } else {
        const double rearRoot = Store((ye - 0.5L * ce) + G);
        layout.rearSparAxis = {{0, rearRoot}, {1, Store(rearRoot - static_cast<E>(s2))}};
    }
}

// The parts in drawing order; a fault leaves those before it filled.
void AddParts(const WingModel& m, WingLayout& layout) {
    AddOutline(m, layout);

    layout.fuelCgLine = AxisLine(m, m.FuelAxisRoot, m.FuelAxisTip);
    layout.pressureCentreLine = AxisLine(m, m.PressureAxisRoot, m.PressureAxisTip);
    layout.stiffnessCentreLine = AxisLine(m, m.StiffnessAxisRoot, m.StiffnessAxisTip);
    layout.wingCgLine = AxisLine(m, m.WingCgAxisRoot, m.WingCgAxisTip);

    const int tanks = std::clamp(m.TankCount, 0, MaxTanks);
    for (int i = 0; i < tanks; ++i) {
        layout.tanks[i] = TankOutlineOf(m, i);
        if (i == 0) AddSparAxes(m, layout);
    }

    const E b0 = m.RootChord;
    const int components = std::clamp(m.ComponentCount, 0, MaxComponents);
    for (int i = 0; i < components; ++i)
        layout.components[i] = {{m.ComponentZ[i], Store(b0 - m.ComponentAxisDistance[i])}};

    layout.referenceAxis = {{0, m.RootChord}, {1, m.RootChord}};
}

}  // namespace

void ComputeWingLayout(const WingModel& m, WingLayout& layout) {
    layout = WingLayout{};
    RunDiagnosed(ComputationStage::WingLayout, m, [&] { AddParts(m, layout); });
}
