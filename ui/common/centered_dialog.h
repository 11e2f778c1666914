// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal window that appears centred on the screen each time it is shown,
// at least at its design size and larger when its texts need the room, but
// never larger than the screen's free area.

#include <QDialog>

class CenteredDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* event) override;
};

// Moves a top-level window to the middle of its screen's free area, made
// smaller first when it does not fit there.
void CenterOnScreen(QWidget& window);

// Makes a top-level window no larger than its screen's free area, down to
// its minimum size, and moves it as little as needed to lie inside it.
void KeepOnScreen(QWidget& window);
