// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every formula is evaluated with long double intermediates in the operand
// order written, and only the stored result is rounded to double. Store()
// does that rounding and stops the computation at the first result that is
// not a finite double: a NaN (invalid operation), an infinity from a division
// by zero, or a value beyond the double range (overflow). Inputs are finite
// doubles, so no long double intermediate of these formulas can overflow on
// its own; a non-finite result always comes from the operation that faulted.

#include <limits>

#include "model/wing_model.h"

using Extended = long double;

// The fault detection above needs the 64-bit-mantissa extended format with
// its wide exponent range (x87), as on x86-64 Linux.
static_assert(std::numeric_limits<Extended>::digits >= 64 &&
                  std::numeric_limits<Extended>::max_exponent >= 4 * std::numeric_limits<double>::max_exponent,
              "the load formulas need a long double wider than double");

[[noreturn]] void RaiseFloatingPointFault(Extended result);

inline double Store(Extended result) {
    const double stored = static_cast<double>(result);
    if (!(stored - stored == 0.0)) [[unlikely]]
        RaiseFloatingPointFault(result);
    return stored;
}
