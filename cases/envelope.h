#pragma once
// The envelope of several load cases: at every station the largest and the
// smallest value over the cases of the resultant shear Q, the resultant moment
// M, the moment about the reference axis MB1 and the bending PK2 and twisting
// PA2 moments, with the case that governs each.

#include <array>
#include <span>
#include <vector>

#include "cases/load_case.h"
#include "model/diagram_table.h"
#include "model/wing_model.h"

inline constexpr int EnvelopeQuantityCount = 5;

// The diagram rows of Q, M, MB1, PK2 and PA2, in this order: their symbols,
// titles and distributions.
const std::array<const Diagram*, EnvelopeQuantityCount>& EnvelopeDiagrams();

using CaseIndex = std::array<int, StationCount>;

struct EnvelopeBound {
    Distribution value{};
    CaseIndex governing{};  // the index of the case that holds the value
};

struct QuantityEnvelope {
    EnvelopeBound max;
    EnvelopeBound min;
};

struct Envelope {
    int caseCount = 0;        // the cases that entered; 0 leaves everything below zero
    Distribution stationZ{};  // the span grid, the same in every case
    std::array<QuantityEnvelope, EnvelopeQuantityCount> quantity{};
};

// The envelope of computed models; a null entry is left out. The governing
// index is the position in `models` (-1 when no case entered); where several
// cases share the extreme value, the first of them governs.
Envelope FormEnvelope(std::span<const WingModel* const> models);

// The envelope of the cases that enter it (CaseEntersEnvelope); the
// governing index is the position in `cases`.
Envelope FormEnvelope(const std::vector<LoadCase>& cases);
