// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/counts.h"
#include "model/text_language.h"

#include "model/failure.h"

std::string TankCountOutOfRange(std::int32_t n) {
    return Translate("Counts", "Количество топливных баков ") + std::to_string(n) +
           Translate("Counts", " вне допустимого диапазона от 0 до ") + std::to_string(MaxTanks);
}

std::string ComponentCountOutOfRange(std::int32_t n) {
    return Translate("Counts", "Количество агрегатов ") + std::to_string(n) + Translate("Counts", " вне допустимого диапазона от 0 до ") +
           std::to_string(MaxComponents);
}

void RequireCountsFit(const WingModel& model) {
    if (!TankCountFits(model.TankCount)) throw Failure(FailureKind::CountOutOfRange, TankCountOutOfRange(model.TankCount));
    if (!ComponentCountFits(model.ComponentCount))
        throw Failure(FailureKind::CountOutOfRange, ComponentCountOutOfRange(model.ComponentCount));
}
