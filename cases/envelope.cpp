// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/envelope.h"

namespace {

// The envelope quantities, in the envelope's order.
constexpr DiagramId EnvelopeQuantities[EnvelopeQuantityCount] = {
    DiagramId::TotalShear, DiagramId::TotalMoment, DiagramId::TotalAxisMoment, DiagramId::BendingMoment,
    DiagramId::TwistingMoment};

std::array<const Diagram*, EnvelopeQuantityCount> EnvelopeRows() {
    std::array<const Diagram*, EnvelopeQuantityCount> rows{};
    for (int q = 0; q < EnvelopeQuantityCount; ++q)
        rows[static_cast<std::size_t>(q)] = &DiagramOf(EnvelopeQuantities[q]);
    return rows;
}

}  // namespace

const std::array<const Diagram*, EnvelopeQuantityCount>& EnvelopeDiagrams() {
    static const std::array<const Diagram*, EnvelopeQuantityCount> rows = EnvelopeRows();
    return rows;
}

CaseQuantities QuantitiesOf(const WingModel& model) {
    CaseQuantities q;
    q.stationZ = model.StationZ;
    const auto& diagrams = EnvelopeDiagrams();
    for (std::size_t i = 0; i < diagrams.size(); ++i) q.values[i] = diagrams[i]->values(model);
    return q;
}

Envelope EnvelopeFold::EmptyEnvelope() {
    Envelope e;
    for (QuantityEnvelope& q : e.quantity) {
        q.max.governing.fill(-1);
        q.min.governing.fill(-1);
    }
    return e;
}

void EnvelopeFold::Add(int index, const WingModel& model) {
    const auto& diagrams = EnvelopeDiagrams();
    Fold(index, model.StationZ, [&](std::size_t q) -> const Distribution& { return diagrams[q]->values(model); });
}

void EnvelopeFold::Add(int index, const CaseQuantities& quantities) {
    Fold(index, quantities.stationZ, [&](std::size_t q) -> const Distribution& { return quantities.values[q]; });
}

void EnvelopeFold::Add(int index, const Distribution& stationZ,
                       const std::array<Distribution, EnvelopeQuantityCount>& values) {
    Fold(index, stationZ, [&](std::size_t q) -> const Distribution& { return values[q]; });
}

template <typename Values>
void EnvelopeFold::Fold(int index, const Distribution& stationZ, Values values) {
    Envelope& e = envelope_;
    const bool first = e.caseCount == 0;
    if (first) e.stationZ = stationZ;
    ++e.caseCount;
    for (std::size_t q = 0; q < EnvelopeQuantityCount; ++q) {
        const Distribution& v = values(q);
        QuantityEnvelope& env = e.quantity[q];
        if (first) {
            env.max.value = env.min.value = v;
            env.max.governing.fill(index);
            env.min.governing.fill(index);
            continue;
        }
        // Strict comparisons: on a tie the earlier case keeps the station.
        // Written without branches, which the crossing curves of several
        // cases would mispredict.
        for (int k = 0; k < StationCount; ++k) {
            const bool above = v[k] > env.max.value[k];
            env.max.value[k] = above ? v[k] : env.max.value[k];
            env.max.governing[k] = above ? index : env.max.governing[k];
            const bool below = v[k] < env.min.value[k];
            env.min.value[k] = below ? v[k] : env.min.value[k];
            env.min.governing[k] = below ? index : env.min.governing[k];
        }
    }
}

Envelope FormEnvelope(std::span<const WingModel* const> models) {
    EnvelopeFold fold;
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i]) fold.Add(static_cast<int>(i), *models[i]);
    return fold.Result();
}

Envelope FormEnvelope(const std::vector<LoadCase>& cases) {
    std::vector<const WingModel*> models(cases.size(), nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (CaseEntersEnvelope(cases[i])) models[i] = cases[i].model.get();
    return FormEnvelope(models);
}
