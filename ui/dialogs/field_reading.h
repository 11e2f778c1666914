// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one edit field of an input dialog into its input of the model,
// through the core's forgiving reading of a typed text (blanks at the ends
// and a decimal comma are mended, and the field then shows the mended text).
// A text that is still not a number, a count that has no room in the record,
// or a number too large for a double stops the dialog's OK at that field: the
// failure keeps its standard text, and its detail names the field and the
// text typed and tells what to enter instead ("Поле «Размах крыла»: «abc» —
// введите число, например 37 или 0.77"). Every failure is thrown as Failure
// for RunAction to show.

#include "model/failure.h"
#include "model/input_fields.h"

class QLineEdit;

void ReadField(const InputField& field, QLineEdit& edit, WingModel& model);

// Whether a failure of reading a field is a slip of typing, which the dialog
// forgives by staying open on the field: a text that is not a number, or a
// count out of range. A number too large to convert is not one of them.
bool IsTypingSlip(FailureKind kind);
