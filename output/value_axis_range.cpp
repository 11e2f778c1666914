// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/value_axis_range.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this share of the diagram's scale a range is rounding noise.
constexpr double NoiseShare = 1e-6;
// A flat run away from 0 is shown on an axis this share of its value wide.
constexpr double FlatRunShare = 0.1;
// The bounds of a range the plotting library takes (it refuses bounds from
// 1e250 on and widths of 1e-280 or less): values beyond are held at these
// bounds, and a range narrower than the least width is noise.
constexpr double Largest = 1e249;
constexpr double LeastWidth = 1e-200;

}  // namespace

double ValueScale(std::span<const double> values) {
    double scale = 0;
    for (double v : values)
        if (std::isfinite(v)) scale = std::max(scale, std::abs(v));
    return scale;
}

ValueAxisRange FitValueAxisRange(std::span<const double> inView, double scale, bool fromZero) {
    bool any = false;
    double lower = 0, upper = 0;
    for (double v : inView) {
        if (!std::isfinite(v)) continue;
        v = std::clamp(v, -Largest, Largest);
        lower = any ? std::min(lower, v) : v;
        upper = any ? std::max(upper, v) : v;
        any = true;
    }
    if (!any) return {0, 1};
    if (fromZero) lower = std::min(lower, 0.0), upper = std::max(upper, 0.0);

    scale = std::isfinite(scale) ? std::min(scale, Largest) : 0;
    const double noise = std::max(NoiseShare * std::max({scale, std::abs(lower), std::abs(upper)}), LeastWidth);
    if (upper - lower > noise && upper - lower > 0) return {lower, upper};

    const double centre = lower / 2 + upper / 2;
    if (std::abs(centre) <= noise) return fromZero ? ValueAxisRange{0, 1} : ValueAxisRange{-1, 1};
    const double half = std::max(FlatRunShare / 2 * std::abs(centre), noise);
    return {centre - half, centre + half};
}
