// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Вариант случая": asks for the changes of a variant of a load case, a load
// factor n and/or no fuel, and shows the name the variant will get.

#include <QDialog>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;

class CaseVariantDialog : public QDialog {
    Q_OBJECT
public:
    // `baseName` names the case the variant is derived from; `loadFactor`
    // is that case's n, the edit's first text.
    CaseVariantDialog(const QString& baseName, double loadFactor, QWidget* parent = nullptr);

    // The chosen load factor, when it is to change. Throws Failure when the
    // text is not a number.
    std::optional<double> LoadFactor() const;
    bool NoFuel() const;

private:
    void ShowName();

    std::string baseName_;
    QCheckBox* changeLoadFactor_ = nullptr;
    QLineEdit* loadFactor_ = nullptr;
    QCheckBox* noFuel_ = nullptr;
    QLabel* name_ = nullptr;
};
