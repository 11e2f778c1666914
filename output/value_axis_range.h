// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value axis of a diagram: the range that shows every value in view,
// whatever their sign, and that a painter can always draw.

#include <span>

struct ValueAxisRange {
    double lower = 0;
    double upper = 1;
};

// The value axis for the values in view (non-finite ones are passed over):
//  - from their smallest to their largest; an axis that starts at 0
//    (`fromZero`) takes in 0 as well, and so goes below 0 when a value does;
//  - `scale` is the largest magnitude of all the diagram's values, in view or
//    not. A range narrower than a millionth of that scale is rounding noise
//    next to the values (a moment of 4e-15 where the others are tens): values
//    that close to 0 are shown as 0 on the axis 0..1 (-1..1 for an axis that
//    does not start at 0); a flat run away from 0 is shown in the middle of an
//    axis a tenth of its value wide;
//  - no values in view, or none finite, give 0..1; values beyond 1e249 in
//    magnitude, which the plotting library cannot place, are held at 1e249.
// The range is always finite and at least a millionth of the scale wide, so
// that every value of the diagram, in view or not, lies within a few million
// of its widths and lands at a coordinate that a painter and a vector file
// can hold.
ValueAxisRange FitValueAxisRange(std::span<const double> inView, double scale, bool fromZero);

// The largest finite magnitude among the values (0 when none).
double ValueScale(std::span<const double> values);
