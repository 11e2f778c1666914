// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "ui/print/chart_printing.h"

int LayoutChartHeight(int pageHeight, int pageWidth, int chartWidth) {
    // Carried at extended precision like the load formulas; nearbyint in the
    // default rounding mode sends an exact half to the even neighbour.
    const long double h = ((static_cast<long double>(pageHeight) * 0.3L) * chartWidth) / pageWidth;
    return static_cast<int>(std::nearbyint(h));
}
