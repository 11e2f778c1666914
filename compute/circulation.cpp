// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/fault_diagnosis.h"
#include "compute/fp_store.h"
#include "compute/stages.h"

namespace {

// Straight line from station `from` (value a) to station `from + steps * ...`:
// Circulation[from + k] = a - ((k * 0.001) * (a - b)) / width, k = 1 .. steps - 1,
// where width is the segment's length in relative span (0.1, or 0.05 for the
// two halves of the last segment) and b the value at its far end.
void FillSegment(WingModel& m, int from, int to, Extended width) {
    const Extended a = m.Circulation[from];
    const Extended b = m.Circulation[to];
    for (int k = 1; k < to - from; ++k)
        m.Circulation[from + k] = Store(a - ((k * Extended(0.001L)) * (a - b)) / width);
}

}  // namespace

void InterpolateCirculation(WingModel& m) {
    // The circulation dialog's OK runs this stage on its own, so it gives its
    // faults their diagnosis itself.
    RunDiagnosed(ComputationStage::Circulation, m, [&m] {
        m.Circulation[StationCount - 1] = 0;  // the tip is not entered
        for (int s = 0; s < 9; ++s) FillSegment(m, 100 * s, 100 * s + 100, 0.1L);
        // The last segment holds the eleventh entered value at station 950: two
        // straight lines, 900 to 950 and 950 to the tip (0), so that value is kept
        // and enters the loads.
        FillSegment(m, 900, 950, 0.05L);
        FillSegment(m, 950, 1000, 0.05L);
    });
}
