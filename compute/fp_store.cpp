// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/fp_store.h"

#include <cmath>

#include "model/failure.h"

void RaiseFloatingPointFault(Extended result) {
    // Each formula divides at most once, as its last operation, so a NaN can
    // only be 0 / 0 and an infinity only x / 0 with x non-zero.
    if (std::isnan(result)) throw Failure(FailureKind::InvalidOperation);
    if (std::isinf(result)) throw Failure(FailureKind::DivisionByZero);
    throw Failure(FailureKind::Overflow);  // finite in long double, too large for a double
}
