#include "ui/dialogs/field_edits.h"

#include <QLineEdit>

#include "input/field_text.h"
#include "ui/dialogs/field_reading.h"

QLineEdit* FieldEdits::Add(const InputField& field, int width, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromUtf8(field.defaultText), parent);
    edit->setObjectName(QString::fromLatin1(field.edit));
    edit->setFixedWidth(width);
    if (field.hint) edit->setToolTip(QString::fromUtf8(field.hint));
    edits_.emplace_back(&field, edit);
    return edit;
}

void FieldEdits::Store(WingModel& model) const {
    for (const auto& [field, edit] : edits_) ReadField(*field, *edit, model);
}

void FieldEdits::Show(const WingModel& model) const {
    for (const auto& [field, edit] : edits_) edit->setText(QString::fromStdString(FieldText(*field, model)));
}

void FieldEdits::ChainTabOrder(QWidget* next) const {
    for (std::size_t i = 1; i < edits_.size(); ++i)
        QWidget::setTabOrder(edits_[i - 1].second, edits_[i].second);
    if (!edits_.empty()) QWidget::setTabOrder(edits_.back().second, next);
}
