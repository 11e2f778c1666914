#pragma once
// Reading one edit field of an input dialog into a model value through the
// core conversions. A text that is not a number, or a count that has no room
// in the record, stops the dialog's OK at that field with a Russian message
// that names the field and quotes its text; an overflow keeps the core's own
// text. Every failure is thrown as Failure for RunAction to show.

#include <QString>
#include <cstdint>
#include <string>

class QLineEdit;

double ReadNumberField(const QLineEdit& edit, const QString& fieldName);

// `fits` tells whether the count has room in the record; `refusal` gives the
// core's text for one that has not.
std::int32_t ReadCountField(const QLineEdit& edit, const QString& fieldName,
                            bool (*fits)(std::int32_t), std::string (*refusal)(std::int32_t));

// A field named by its label: the caption without its edge blanks, in quotes.
QString QuotedCaption(const QString& caption);

// The text of a refused field: name: «text» — reason.
QString FieldFailureText(const QString& fieldName, const QString& text, const QString& reason);
