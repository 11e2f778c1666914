#pragma once
// Reading one edit field of an input dialog into its input of the model,
// through the core's conversion of the field table. A text that is not a
// number, or a count that has no room in the record, stops the dialog's OK at
// that field with a Russian message that names the field and quotes its text;
// an overflow keeps the core's own text. Every failure is thrown as Failure
// for RunAction to show.

#include <QString>

#include "model/input_fields.h"

class QLineEdit;

void ReadField(const InputField& field, const QLineEdit& edit, WingModel& model);

// How a refusal names the field: its row label without the edge blanks, in
// quotes, with the tank, component, root or tip it stands for; a circulation
// value by its point and relative span coordinate.
QString RefusedFieldName(const InputField& field);
