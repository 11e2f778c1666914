// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tanks, components and axes dialog TForm2: up to four fuel tanks, up to
// five components and the distances from the reference axis to the wing's
// characteristic lines. Its OK stores the forty fields, saves the data file,
// runs the computation and opens the diagram menu; it stays open afterwards
// unless the menu was left with "< Назад". Its menu saves the inputs to a
// file of the user's choice and prints them; under its fields is the line of
// the data file last opened or saved.

#include <functional>

#include "ui/common/centered_dialog.h"
#include "ui/dialogs/field_edits.h"

class TanksComponentsAxesDialog : public CenteredDialog {
    Q_OBJECT
public:
    // `showDiagramMenu` shows the menu modally and returns true when the user
    // left it with "< Назад", which closes this dialog too.
    TanksComponentsAxesDialog(WingModel& model, std::function<bool()> showDiagramMenu,
                              QWidget* parent = nullptr);

    // Fills the forty fields from the model (after the data file has been loaded).
    void ShowTanksComponentsAxes();

public slots:
    void AcceptInputs();   // "OK"
    void PrintInputDataClick();  // "Печать" -> "Печать исходных данных"
    void SaveInputDataAsClick();  // "Файл" -> "Сохранить исходные данные как…"

private:
    WingModel& model_;
    std::function<bool()> showDiagramMenu_;
    FieldEdits edits_;  // the forty fields of the field table's tanks, components and axes
};
