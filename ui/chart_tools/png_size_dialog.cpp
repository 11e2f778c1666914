// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools/png_size_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Beyond this a picture is too large to be held in memory comfortably.
constexpr int LargestSide = 10000;
constexpr int SmallestSide = 100;

// A free function has no tr() of the dialog, so the suffix names the dialog's translation context
// itself.
QSpinBox* SideBox(int value, const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The range must precede the value, since setValue clamps to the range in force: a new spin
    // box ends at 99 and would cut 1200 down to that. With these limits a suggested 50 becomes 100
    // and 12000 becomes 10000.
    box->setRange(SmallestSide, LargestSide);
    box->setSuffix(QCoreApplication::translate("PngSizeDialog", " пикс."));
    box->setValue(value);
    return box;
}

}  // namespace

PngSizeDialog::PngSizeDialog(QSize suggested, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PngSizeDialog"));
    setWindowTitle(tr("Размер рисунка PNG"));
    width_ = SideBox(suggested.width(), "Width", this);
    height_ = SideBox(suggested.height(), "Height", this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Далее…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Ширина:"), width_);
    form->addRow(tr("Высота:"), height_);
    form->addRow(buttons);
}

// Reads the fields as they stand, whether the dialog was accepted or cancelled, so the caller has
// to check the dialog's result first.
QSize PngSizeDialog::PictureSize() const { return QSize(width_->value(), height_->value()); }

#include "moc_png_size_dialog.cpp"
