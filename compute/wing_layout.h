// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of the wing layout drawing: the half wing's planform with its
// characteristic lines, fuel tanks, spar axes, components and reference
// axis, as series of points.
//
// Drawing coordinates: x is the relative span coordinate, 0 at the root and 1
// at the tip; y is a chordwise position in metres from the trailing edge of
// the root chord (y = 0) towards the leading edge (y = RootChord). The
// reference axis is the line y = RootChord, so every input given as a
// distance from it is drawn at y = RootChord minus that distance.

#include <array>
#include <vector>

#include "model/wing_model.h"

struct LayoutPoint {
    double x;
    double y;
    bool operator==(const LayoutPoint&) const = default;
};

// The points of one series in the order they are added; a line series of the
// chart joins them in ascending x, equal x in this order.
using LayoutSeries = std::vector<LayoutPoint>;

struct TankOutline {
    LayoutSeries sides;     // start side, front wall, end side: 4 points
    LayoutSeries rearWall;  // 2 points
};

struct WingLayout {
    LayoutSeries quarterChordLine;
    LayoutSeries outline;  // root chord, leading edge, tip chord
    LayoutSeries trailingEdge;
    LayoutSeries fuelCgLine;  // the fuel's centres of gravity
    LayoutSeries pressureCentreLine;
    LayoutSeries stiffnessCentreLine;
    LayoutSeries wingCgLine;  // the wing's centres of gravity
    std::array<TankOutline, MaxTanks> tanks;  // the first TankCount are drawn
    // The walls of tank 1 extended from root to tip; empty without a tank.
    LayoutSeries frontSparAxis;
    LayoutSeries rearSparAxis;
    std::array<LayoutSeries, MaxComponents> components;  // one centre of gravity each
    LayoutSeries referenceAxis;  // from the root to the tip, where the arrow's head is
};

// Fills `layout` from the model's inputs and SweepRadians, part after part in
// drawing order: outline and quarter-chord line, characteristic lines, tanks
// (the spar axes right after tank 1), components, reference axis. Everything
// `layout` held before is replaced. Throws Failure at the first
// floating-point fault: a division by zero or 0 / 0 in the spar axes (tank 1
// without length or ending at the root, a zero span), an overflow with inputs
// near the limit of a double; its detail names the cause found in the inputs
// (compute/fault_diagnosis.h). The parts filled before the fault keep their
// points and the rest stays empty.
void ComputeWingLayout(const WingModel& model, WingLayout& layout);
