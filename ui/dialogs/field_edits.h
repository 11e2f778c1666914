// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit fields of one input dialog, each made from its row of the field
// table (object name, default text, hint) and kept with it, in table order:
// the order in which OK reads them, Tab visits them and the model fills them.

#include <functional>
#include <utility>
#include <vector>

#include "model/input_fields.h"

class QLineEdit;
class QWidget;

// What became of a dialog's OK action (see FieldEdits::RunOk).
enum class OkOutcome {
    Done,
    // A field that is not a number, or a count out of range: the dialog
    // stays open with that field focused, whatever kind of button OK is.
    TypingSlip,
    // Any other failure: a number too large to convert, the data file, the
    // computation. The dialog does what its kind of button does after a
    // failure.
    Failed,
};

class FieldEdits {
public:
    // Makes the edit of `field`, `width` pixels wide, and adds it after the others.
    QLineEdit* Add(const InputField& field, int width, QWidget* parent);

    // Reads every edit into its input of the model, in order; a refused one
    // throws, and the inputs after it keep their values.
    void Store(WingModel& model);

    // Shows every input of the model in its edit.
    void Show(const WingModel& model) const;

    // Tab runs through the edits in order and then on to `next`.
    void ChainTabOrder(QWidget* next) const;

    // Runs a dialog's OK action (which stores these edits among its steps)
    // through the error box. When it stops at one of these edits, that edit
    // has the focus and its whole text selected once the box is dismissed,
    // so that the user can type over it.
    OkOutcome RunOk(const std::function<void()>& action);

private:
    std::vector<std::pair<const InputField*, QLineEdit*>> edits_;
    QLineEdit* refused_ = nullptr;  // the edit the last Store stopped at
    bool slip_ = false;             // whether that was a slip of typing
};
