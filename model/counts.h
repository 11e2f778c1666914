// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tank and component counts index the model's fixed slots; a count outside
// its range has no room in the record and is refused wherever it could enter.

#include <cstdint>
#include <string>

#include "model/wing_model.h"

inline bool TankCountFits(std::int32_t n) { return n >= 0 && n <= MaxTanks; }
inline bool ComponentCountFits(std::int32_t n) { return n >= 0 && n <= MaxComponents; }

// Russian texts of the refusal, naming the count and its allowed range.
std::string TankCountOutOfRange(std::int32_t n);
std::string ComponentCountOutOfRange(std::int32_t n);

// Throws Failure when either count of the model is out of range.
void RequireCountsFit(const WingModel& model);
