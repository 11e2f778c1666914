// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/normalise_circulation.h"

#include <cmath>
#include <memory>

#include "compute/fp_store.h"
#include "compute/stages.h"
#include "model/failure.h"

namespace {

[[noreturn]] void Refuse(const char* cause) {
    throw Failure(FailureKind::SpanLoadingRefused, "Циркуляция не нормирована").WithDetail(cause);
}

}  // namespace

double TypedCirculationIntegral(const WingModel& model) {
    auto m = std::make_unique<WingModel>();
    m->Circulation = model.Circulation;
    InterpolateCirculation(*m);
    ComputeSpanGrid(*m);
    Extended sum = 0;
    for (int k = 0; k < IntervalCount; ++k)
        sum += ((Extended(m->Circulation[k]) + m->Circulation[k + 1]) * (Extended(m->StationZ[k + 1]) - m->StationZ[k])) / 2;
    return static_cast<double>(sum);
}

void NormaliseCirculation(WingModel& model) {
    if (model.Loading.Method != SpanLoadingMethod::Typed)
        Refuse("рассчитанная или импортированная циркуляция уже нормирована");
    auto m = std::make_unique<WingModel>();
    m->Circulation = model.Circulation;
    for (int pass = 0; pass < 2; ++pass) {
        const double integral = TypedCirculationIntegral(*m);
        if (!(integral > 0) || !std::isfinite(integral))
            Refuse("интеграл циркуляции по полуразмаху не больше 0");
        for (int station : ReferenceStation)
            m->Circulation[station] = Store(Extended(m->Circulation[station]) / integral);
    }
    for (int station : ReferenceStation) model.Circulation[station] = m->Circulation[station];
    InterpolateCirculation(model);
}
