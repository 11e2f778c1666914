// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An imported span loading made into the relative circulation at the 1001
// stations. The loading is even in z (the other half-wing mirrors it), so the
// curve has no slope at the root; it goes to 0 at the tip (a point at z = 1 is
// added, or set to 0); between the points it is the monotone piecewise cubic
// of Fritsch and Carlson (PCHIP), which neither overshoots nor wiggles where
// the table is coarse. Its exact integral over the semi-span scales it to 1.

#include <vector>

#include "model/span_loading.h"
#include "model/wing_model.h"

// Throws Failure SpanLoadingRefused when the table has fewer than two points,
// points out of order or outside 0..1, or a loading whose integral is not
// positive.
Distribution TableCirculation(const std::vector<SpanLoadingPoint>& table);
