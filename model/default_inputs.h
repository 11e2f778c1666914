#pragma once
// The inputs that the three dialogs hold when the program starts, stored as
// their OKs store them (the circulation filled between its reference stations).

#include "model/wing_model.h"

void SetDefaultInputs(WingModel& model);
