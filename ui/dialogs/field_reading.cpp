#include "ui/dialogs/field_reading.h"

#include <QLineEdit>

#include "input/conversions.h"
#include "model/failure.h"

namespace {

// The refusal keeps the kind of the failure it names the field for.
[[noreturn]] void Refuse(FailureKind kind, const QString& fieldName, const QString& text,
                         const QString& reason) {
    throw Failure(kind, FieldFailureText(fieldName, text, reason).toStdString());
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
        if (failure.kind() != FailureKind::InvalidNumericInput) throw;  // an overflow keeps its own text
        Refuse(failure.kind(), fieldName, text, QStringLiteral("не число"));
    }
}

std::int32_t ReadCountField(const QLineEdit& edit, const QString& fieldName,
                            bool (*fits)(std::int32_t), std::string (*refusal)(std::int32_t)) {
    const QString text = edit.text();
    std::int32_t count = 0;
    try {
        count = ParseCount(text.toStdString());
    } catch (const Failure& failure) {
        if (failure.kind() != FailureKind::InvalidNumericInput) throw;
        Refuse(failure.kind(), fieldName, text, QStringLiteral("не целое число"));
    }
    if (!fits(count))
        Refuse(FailureKind::CountOutOfRange, fieldName, text, QString::fromStdString(refusal(count)));
    return count;
}
