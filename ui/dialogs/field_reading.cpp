#include "ui/dialogs/field_reading.h"

#include <QLineEdit>

#include "input/field_text.h"
#include "model/failure.h"

namespace {

QString QuotedCaption(const char* caption) {
    return QStringLiteral("«%1»").arg(QString::fromUtf8(caption).trimmed());
}

// The refusal keeps the kind of the failure it names the field for.
[[noreturn]] void Refuse(FailureKind kind, const InputField& field, const QString& text,
                         const QString& reason) {
    throw Failure(kind, QStringLiteral("%1: «%2» — %3").arg(RefusedFieldName(field), text, reason)
                            .toStdString());
}

}  // namespace

QString RefusedFieldName(const InputField& field) {
    switch (field.slotKind) {
    case InputSlot::Point: {
        const double z = ReferenceStation[static_cast<std::size_t>(field.slot - 1)] / 1000.0;
        return QStringLiteral("Циркуляция в точке %1 (Z = %2)").arg(field.slot).arg(z);
    }
    case InputSlot::Tank: return QuotedCaption(field.caption) + QStringLiteral(", бак %1").arg(field.slot);
    case InputSlot::Component:
        return QuotedCaption(field.caption) + QStringLiteral(", агрегат %1").arg(field.slot);
    case InputSlot::Root: return QuotedCaption(field.caption) + QStringLiteral(", в корне");
    case InputSlot::Tip: return QuotedCaption(field.caption) + QStringLiteral(", в конце");
    case InputSlot::None: break;
    }
    return QuotedCaption(field.caption);
}

void ReadField(const InputField& field, const QLineEdit& edit, WingModel& model) {
    const QString text = edit.text();
    try {
        StoreFieldText(field, text.toStdString(), model);
    } catch (const Failure& failure) {
        switch (failure.kind()) {
        case FailureKind::InvalidNumericInput:
            Refuse(failure.kind(), field, text,
                   field.IsCount() ? QStringLiteral("не целое число") : QStringLiteral("не число"));
        case FailureKind::CountOutOfRange:
            Refuse(failure.kind(), field, text, QString::fromStdString(failure.what()));
        default:
            throw;  // an overflow keeps its own text
        }
    }
}
