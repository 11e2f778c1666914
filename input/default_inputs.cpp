// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/default_inputs.h"

#include "input/field_text.h"
#include "model/input_fields.h"

void SetDefaultInputs(WingModel& model) {
    for (const InputField& field : InputFields) StoreFieldText(field, field.defaultText, model);
}
