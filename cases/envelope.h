// SPDX-License-Identifier: GPL-3.0-or-later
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

// The five distributions of one computed case that the envelope and the
// load-cases window's chart use, with its span grid: all that is kept of a
// case once its model is given back (about 48 KB instead of the whole model).
struct CaseQuantities {
    Distribution stationZ{};
    std::array<Distribution, EnvelopeQuantityCount> values{};
};

CaseQuantities QuantitiesOf(const WingModel& model);

// The envelope formed one case at a time, in the order of the cases: each
// case is folded into the running maxima and minima as soon as it is
// computed, so nothing of it needs to be kept afterwards. Gives the same
// envelope, ties included, as FormEnvelope over the same cases in the same
// order.
class EnvelopeFold {
public:
    // `index`: the case's governing index; indices are given in rising order.
    void Add(int index, const WingModel& model);
    void Add(int index, const CaseQuantities& quantities);
    // The envelope of the cases added so far.
    const Envelope& Result() const { return envelope_; }

private:
    template <typename Values>
    void Fold(int index, const Distribution& stationZ, Values values);

    Envelope envelope_ = EmptyEnvelope();
    static Envelope EmptyEnvelope();
};

// The envelope of computed models; a null entry is left out. The governing
// index is the position in `models` (-1 when no case entered); where several
// cases share the extreme value, the first of them governs.
Envelope FormEnvelope(std::span<const WingModel* const> models);

// The envelope of the cases that enter it (CaseEntersEnvelope); the
// governing index is the position in `cases`.
Envelope FormEnvelope(const std::vector<LoadCase>& cases);
