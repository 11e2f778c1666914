// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asks for the width and height in pixels of a PNG picture to save.

#include <QDialog>

class QSpinBox;

class PngSizeDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with `suggested` in its two fields.
    PngSizeDialog(QSize suggested, QWidget* parent = nullptr);

    QSize PictureSize() const;

private:
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
};
