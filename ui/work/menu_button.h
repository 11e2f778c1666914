// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A push button of the diagram menu: its caption wraps onto a second line
// when the button is too narrow for it, so the long captions keep their
// exact text and still fit the menu's fixed columns.

#include <QPushButton>

class MenuButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
