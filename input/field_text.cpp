#include "input/field_text.h"

#include "input/conversions.h"
#include "model/failure.h"

std::string FieldText(const InputField& field, const WingModel& model) {
    return field.IsCount() ? FormatCount(field.readCount(model)) : FormatFixed(field.readNumber(model));
}

void StoreFieldText(const InputField& field, std::string_view text, WingModel& model) {
    if (!field.IsCount()) {
        field.number(model) = ParseNumber(text);
        return;
    }
    const std::int32_t n = ParseCount(text);
    if (!field.countFits(n)) throw Failure(FailureKind::CountOutOfRange, field.countRefusal(n));
    field.count(model) = n;
}
