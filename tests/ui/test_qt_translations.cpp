// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the program's language: the buttons of its message boxes
// and file dialogs, and the close buttons' standard caption, read in Russian once the translations are installed, as
// the application does at start.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "input/default_inputs.h"
#include "model/wing_model.h"
#include "ui/common/qt_translations.h"
#include "ui/dialogs/main_parameters_dialog.h"
#include "ui/windows/wing_layout_window.h"

class TestQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian, QLocale::Russia)));
    }

    void messageBoxButtonsAreRussian() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Расчет"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Да"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Нет"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));
    }

    void fileDialogSpeaksRussian() {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Отмена"));
    }

    // The close buttons carry the toolkit's standard caption, in its
    // translation.
    void closeButtonsAreRussian() {
        WingModel model;
        SetDefaultInputs(model);
        MainParametersDialog dialog(model, [] {});
        auto* close = dialog.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("&Закрыть"));
        WingLayoutWindow layout(model);
        close = layout.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("&Закрыть"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
