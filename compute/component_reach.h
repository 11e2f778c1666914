// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which stations a component loads. Its shear and moment (diagrams QG, MG) and
// its moment about the reference axis (PA1) all load the same stations: those
// inboard of the component and up to 1e-5 outboard of it, so that a component
// on the 0.001 grid includes its own station although the accumulated
// StationZ differ from k / 1000 in the last digits.

#include "compute/fp_store.h"

inline bool ComponentLoadsStation(double componentZ, double stationZ) {
    return Extended(componentZ) + 0.00001L > stationZ;
}
