// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/field_edits.h"

#include <QLineEdit>

#include "input/field_text.h"
#include "model/failure.h"
#include "ui/dialogs/field_reading.h"
#include "ui/common/error_box.h"

QLineEdit* FieldEdits::Add(const InputField& field, int width, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromUtf8(field.defaultText), parent);
    edit->setObjectName(QString::fromLatin1(field.edit));
    edit->setFixedWidth(width);
    if (field.hint) edit->setToolTip(QString::fromUtf8(field.hint));
    edits_.emplace_back(&field, edit);
    return edit;
}

void FieldEdits::Store(WingModel& model) {
    for (const auto& [field, edit] : edits_) {
        try {
            ReadField(*field, *edit, model);
        } catch (const Failure& failure) {
            refused_ = edit;
            slip_ = IsTypingSlip(failure.kind());
            throw;
        }
    }
}

void FieldEdits::Show(const WingModel& model) const {
    for (const auto& [field, edit] : edits_) edit->setText(QString::fromStdString(FieldText(*field, model)));
}

void FieldEdits::ChainTabOrder(QWidget* next) const {
    for (std::size_t i = 1; i < edits_.size(); ++i)
        QWidget::setTabOrder(edits_[i - 1].second, edits_[i].second);
    if (!edits_.empty()) QWidget::setTabOrder(edits_.back().second, next);
}

OkOutcome FieldEdits::RunOk(const std::function<void()>& action) {
    refused_ = nullptr;
    slip_ = false;
    if (RunAction(action)) return OkOutcome::Done;
    if (!refused_) return OkOutcome::Failed;
    // After the error box, so that its closing does not move the focus away.
    refused_->setFocus(Qt::OtherFocusReason);
    refused_->selectAll();
    return slip_ ? OkOutcome::TypingSlip : OkOutcome::Failed;
}
