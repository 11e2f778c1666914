// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/counts.h"

#include "model/failure.h"

std::string TankCountOutOfRange(std::int32_t n) {
    return "Количество топливных баков " + std::to_string(n) +
           " вне допустимого диапазона от 0 до " + std::to_string(MaxTanks);
}

std::string ComponentCountOutOfRange(std::int32_t n) {
    return "Количество агрегатов " + std::to_string(n) + " вне допустимого диапазона от 0 до " +
           std::to_string(MaxComponents);
}

void RequireCountsFit(const WingModel& model) {
    if (!TankCountFits(model.TankCount)) throw Failure(FailureKind::CountOutOfRange, TankCountOutOfRange(model.TankCount));
    if (!ComponentCountFits(model.ComponentCount))
        throw Failure(FailureKind::CountOutOfRange, ComponentCountOutOfRange(model.ComponentCount));
}
