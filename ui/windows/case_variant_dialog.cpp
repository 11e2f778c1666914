// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/case_variant_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "cases/load_case.h"
#include "input/conversions.h"

CaseVariantDialog::CaseVariantDialog(const QString& baseName, double loadFactor, QWidget* parent)
    : QDialog(parent), baseName_(baseName.toStdString()) {
    setObjectName(QStringLiteral("VariantDialog"));
    setWindowTitle(tr("Вариант случая"));

    changeLoadFactor_ = new QCheckBox(tr("Коэффициент перегрузки n ="), this);
    changeLoadFactor_->setObjectName(QStringLiteral("LoadFactorCheck"));
    loadFactor_ = new QLineEdit(QLocale::c().toString(loadFactor, 'g', QLocale::FloatingPointShortest), this);
    loadFactor_->setObjectName(QStringLiteral("LoadFactorEdit"));
    loadFactor_->setEnabled(false);
    noFuel_ = new QCheckBox(tr("Без топлива (число баков 0)"), this);
    noFuel_->setObjectName(QStringLiteral("NoFuelCheck"));
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("VariantName"));
    name_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(changeLoadFactor_, loadFactor_);
    form->addRow(noFuel_);
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(tr("Вариант случая «%1»:").arg(baseName), this));
    page->addLayout(form);
    page->addWidget(name_);
    page->addWidget(buttons);

    connect(changeLoadFactor_, &QCheckBox::toggled, loadFactor_, &QLineEdit::setEnabled);
    connect(changeLoadFactor_, &QCheckBox::toggled, this, &CaseVariantDialog::ShowName);
    connect(noFuel_, &QCheckBox::toggled, this, &CaseVariantDialog::ShowName);
    connect(loadFactor_, &QLineEdit::textChanged, this, &CaseVariantDialog::ShowName);
    ShowName();
}

std::optional<double> CaseVariantDialog::LoadFactor() const {
    if (!changeLoadFactor_->isChecked()) return std::nullopt;
    return ParseNumber(loadFactor_->text().toStdString());
}

bool CaseVariantDialog::NoFuel() const { return noFuel_->isChecked(); }

void CaseVariantDialog::ShowName() {
    QString name;
    try {
        name = QString::fromStdString(VariantName(baseName_, LoadFactor(), NoFuel()));
    } catch (const std::exception&) {
        name = tr("n не число");
    }
    name_->setText(tr("Имя: «%1»").arg(name));
}

#include "moc_case_variant_dialog.cpp"
