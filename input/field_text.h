#pragma once
// An input of the field table as the text of its edit field, and back: the
// one conversion that the dialogs (showing and storing), the dialogs'
// defaults and the data file's reader share.

#include <string>
#include <string_view>

#include "model/input_fields.h"

// FormatFixed for a floating value, FormatCount for a count.
std::string FieldText(const InputField& field, const WingModel& model);

// Stores the value of a text in the field's place of the model: ParseNumber
// for a floating value, ParseCount for a count, which must also have room in
// the record. A refused text throws Failure (InvalidNumericInput, Overflow,
// or CountOutOfRange with the count's own refusal) and leaves the model as it
// was.
void StoreFieldText(const InputField& field, std::string_view text, WingModel& model);
