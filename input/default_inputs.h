// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs that the three dialogs hold when the program starts, stored as
// their OKs store them: each of the 63 inputs from its default text in the
// field table (an empty slot gives 0). The circulation holds its eleven
// entered values; the computation completes it.

#include "model/wing_model.h"

void SetDefaultInputs(WingModel& model);
