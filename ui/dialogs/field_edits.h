#pragma once
// The edit fields of one input dialog, each made from its row of the field
// table (object name, default text, hint) and kept with it, in table order:
// the order in which OK reads them, Tab visits them and the model fills them.

#include <utility>
#include <vector>

#include "model/input_fields.h"

class QLineEdit;
class QWidget;

class FieldEdits {
public:
    // Makes the edit of `field`, `width` pixels wide, and adds it after the others.
    QLineEdit* Add(const InputField& field, int width, QWidget* parent);

    // Reads every edit into its input of the model, in order; a refused one
    // throws, and the inputs after it keep their values.
    void Store(WingModel& model) const;

    // Shows every input of the model in its edit.
    void Show(const WingModel& model) const;

    // Tab runs through the edits in order and then on to `next`.
    void ChainTabOrder(QWidget* next) const;

private:
    std::vector<std::pair<const InputField*, QLineEdit*>> edits_;
};
