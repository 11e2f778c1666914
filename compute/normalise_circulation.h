// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Normalising the eleven typed circulation values: one factor for all of
// them, so that the circulation the computation completes from them has the
// integral 1 over the semi-span, and the lift of the half-wing QA(0) equals
// n f G / 2 (the lift balance line then shows 0.00 %).

#include "model/wing_model.h"

// The integral over the semi-span of the typed circulation as the
// computation takes it: completed by InterpolateCirculation and summed by
// trapezoids over the span grid.
double TypedCirculationIntegral(const WingModel& model);

// Scales the values at the reference stations by 1 / TypedCirculationIntegral
// (twice, the second time for the last rounding) and completes the
// circulation. Throws Failure SpanLoadingRefused for a model whose loading is
// computed or imported, or whose integral is not positive; the values stay as
// they were then.
void NormaliseCirculation(WingModel& model);
