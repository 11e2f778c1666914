// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/field_text.h"

#include <algorithm>

#include "input/conversions.h"
#include "model/failure.h"

std::string FieldText(const InputField& field, const WingModel& model) {
    return field.IsCount() ? FormatCount(field.readCount(model)) : FormatShortest(field.readNumber(model));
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

namespace {

// The blanks a typed or pasted text may carry at its ends: space, tab and
// the no-break space (U+00A0, two bytes in UTF-8).
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view NoBreakSpace = "\xC2\xA0";
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : {std::string_view(" "), std::string_view("\t"), NoBreakSpace}) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size()), trimmed = true;
            if (text.ends_with(blank)) text.remove_suffix(blank.size()), trimmed = true;
        }
    }
    return text;
}

// The typed text with its end blanks dropped and, when it has one comma and
// no point, the comma made the decimal point.
std::string MendedText(std::string_view typed) {
    std::string text(TrimBlanks(typed));
    if (std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string::npos)
        text[text.find(',')] = '.';
    return text;
}

}  // namespace

std::string StoreTypedFieldText(const InputField& field, std::string_view typed, WingModel& model) {
    try {
        StoreFieldText(field, typed, model);
        return std::string(typed);
    } catch (const Failure& failure) {
        if (failure.kind() != FailureKind::InvalidNumericInput) throw;
        const std::string mended = MendedText(typed);
        if (mended == typed) throw;
        StoreFieldText(field, mended, model);
        return mended;
    }
}

double ReadTypedNumber(std::string_view typed, std::string& shown) {
    try {
        const double value = ParseNumber(typed);
        shown = std::string(typed);
        return value;
    } catch (const Failure& failure) {
        if (failure.kind() != FailureKind::InvalidNumericInput) throw;
        const std::string mended = MendedText(typed);
        if (mended == typed) throw;
        const double value = ParseNumber(mended);
        shown = mended;
        return value;
    }
}
