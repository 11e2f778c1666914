#pragma once
// A modal window that appears centred on the screen each time it is shown,
// at least at its design size and larger when its texts need the room.

#include <QDialog>

class CenteredDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;
};

// Moves a top-level window to the middle of its screen's free area.
void CenterOnScreen(QWidget& window);
