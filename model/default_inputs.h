#pragma once
// The inputs that the three dialogs hold when the program starts, stored as
// their OKs store them: the 63 inputs of the data file. The circulation holds
// its eleven entered values; the computation completes it.

#include "model/wing_model.h"

void SetDefaultInputs(WingModel& model);
