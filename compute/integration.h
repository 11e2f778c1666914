// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Trapezoid integration from the tip toward the root over the span grid.

#include "model/wing_model.h"

// Inc[k] = ((Y[k] + Y[k+1]) * (z[k+1] - z[k]) / 2) * Span / 2, then SumFromTip.
// A distributed load in t/m gives a shear force in t; a shear force gives a
// moment in t*m.
void IntegrateFromTip(const WingModel& model, const Distribution& y, Increments& inc,
                      Distribution& r);

// R[1000] = 0; R[j] = R[j+1] + Inc[j] for j = 999 down to 0.
void SumFromTip(const Increments& inc, Distribution& r);
