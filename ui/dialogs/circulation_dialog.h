#pragma once
// The circulation dialog TForm1: the relative circulation at the eleven
// reference stations. Its OK stores them, sets the tip to 0, fills the
// stations between them and opens the tanks, components and axes dialog; the
// dialog closes with an OK result once that window has closed, or at once
// when a number is too large to convert. A field that is not a number keeps
// it open on that field.

#include <functional>

#include "ui/common/centered_dialog.h"
#include "ui/dialogs/field_edits.h"

class CirculationDialog : public CenteredDialog {
    Q_OBJECT
public:
    // `showTanksComponentsAxes` shows the next dialog modally and returns when it closes.
    CirculationDialog(WingModel& model, std::function<void()> showTanksComponentsAxes,
                      QWidget* parent = nullptr);

    // Fills the fields from the model's reference stations.
    void ShowCirculation();

public slots:
    void AcceptInputs();  // "OK"

private:
    WingModel& model_;
    std::function<void()> showTanksComponentsAxes_;
    FieldEdits edits_;  // the eleven reference circulation values of the field table
};
