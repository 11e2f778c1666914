#include "ui/dialogs/field_reading.h"

#include <QLineEdit>
#include <cstring>

#include "input/conversions.h"
#include "model/failure.h"

namespace {

bool IsInvalidInput(const Failure& failure) {
    return std::strcmp(failure.what(), FailureText::InvalidNumericInput) == 0;
}

[[noreturn]] void Refuse(const QString& fieldName, const QString& text, const QString& reason) {
    throw Failure(FieldFailureText(fieldName, text, reason).toStdString());
}

}  // namespace

QString QuotedCaption(const QString& caption) {
    return QStringLiteral("«%1»").arg(caption.trimmed());
}

QString FieldFailureText(const QString& fieldName, const QString& text, const QString& reason) {
    return QStringLiteral("%1: «%2» — %3").arg(fieldName, text, reason);
}

double ReadNumberField(const QLineEdit& edit, const QString& fieldName) {
    const QString text = edit.text();
    try {
        return ParseNumber(text.toStdString());
    } catch (const Failure& failure) {
        if (!IsInvalidInput(failure)) throw;  // an overflow keeps its own text
        Refuse(fieldName, text, QStringLiteral("не число"));
    }
}

std::int32_t ReadCountField(const QLineEdit& edit, const QString& fieldName,
                            bool (*fits)(std::int32_t), std::string (*refusal)(std::int32_t)) {
    const QString text = edit.text();
    std::int32_t count = 0;
    try {
        count = ParseCount(text.toStdString());
    } catch (const Failure& failure) {
        if (!IsInvalidInput(failure)) throw;
        Refuse(fieldName, text, QStringLiteral("не целое число"));
    }
    if (!fits(count)) Refuse(fieldName, text, QString::fromStdString(refusal(count)));
    return count;
}
