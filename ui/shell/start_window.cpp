// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/start_window.h"

#include <QAbstractButton>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "compute/normalise_circulation.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "ui/windows/cases_window.h"
#include "ui/common/centered_dialog.h"
#include "ui/common/data_file_dialogs.h"
#include "ui/common/data_file_in_use.h"
#include "ui/shell/diagram_menu.h"
#include "ui/dialogs/circulation_dialog.h"
#include "ui/dialogs/main_parameters_dialog.h"
#include "ui/dialogs/tanks_components_axes_dialog.h"
#include "ui/common/error_box.h"

StartWindow::StartWindow(WingModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("TForm25"));
    setWindowTitle(QStringLiteral("Расчет нагрузок крыла"));
    resize(560, 240);

    auto* heading = new QLabel(QStringLiteral("Выберите способ ввода данных"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    headingFont.setUnderline(true);
    heading->setFont(headingFont);

    auto* dialogInput = new QPushButton(QStringLiteral("Ввод в диалоговом режиме"), this);
    dialogInput->setObjectName(QStringLiteral("Button1"));
    auto* fileInput = new QPushButton(QStringLiteral("Ввод из файла данных"), this);
    fileInput->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* button : {dialogInput, fileInput}) button->setFixedSize(217, 81);
    connect(dialogInput, &QPushButton::clicked, this, &StartWindow::OpenInputDialogs);
    connect(fileInput, &QPushButton::clicked, this, &StartWindow::InputFromDataFile);

    // The dialog input on the right, first in the tab order and focused at start.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fileInput);
    buttons->addSpacing(40);
    buttons->addWidget(dialogInput);
    buttons->addStretch();
    setTabOrder(dialogInput, fileInput);
    dialogInput->setFocus();

    // The line of the data file in use, under everything else: the window
    // grows by its room, and the page keeps that room free below, so that
    // the heading and every button stay where they are without it.
    auto* dataFileLine = new DataFileLine(this);
    const int lineRoom = dataFileLine->fontMetrics().height() + 6;
    dataFileLine->setMinimumHeight(dataFileLine->fontMetrics().height());
    resize(width(), height() + lineRoom);

    auto* page = new QVBoxLayout;
    page->setContentsMargins(24, 24, 24, 24 + lineRoom);
    page->addWidget(heading, 0, Qt::AlignHCenter);
    page->addStretch();
    page->addLayout(buttons);
    page->addStretch();

    // Any data file and the load cases: smaller buttons side by side at the
    // bottom, laid over the page in the same cell, so that the page and its
    // two large buttons stay exactly as they are without them.
    auto* openFile = new QPushButton(QStringLiteral("Открыть файл данных…"), this);
    openFile->setObjectName(QStringLiteral("Button3"));
    openFile->setAutoDefault(false);
    connect(openFile, &QPushButton::clicked, this, &StartWindow::ChooseDataFile);
    auto* cases = new QPushButton(QStringLiteral("Расчетные случаи…"), this);
    cases->setObjectName(QStringLiteral("CasesButton"));
    cases->setAutoDefault(false);
    connect(cases, &QPushButton::clicked, this, &StartWindow::CasesClick);
    setTabOrder(fileInput, openFile);
    setTabOrder(openFile, cases);
    auto* smallButtons = new QHBoxLayout;
    smallButtons->addStretch();
    smallButtons->addWidget(openFile);
    smallButtons->addSpacing(24);
    smallButtons->addWidget(cases);
    smallButtons->addStretch();
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(24, 0, 24, 12);
    bottom->setSpacing(6);
    bottom->addStretch();
    bottom->addLayout(smallButtons);
    bottom->addWidget(dataFileLine);

    auto* window = new QGridLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addLayout(page, 0, 0);
    window->addLayout(bottom, 0, 0);
    // Never so low that the page's buttons would reach the bottom one.
    setMinimumHeight(page->minimumSize().height() + cases->sizeHint().height() + 12);
}

StartWindow::~StartWindow() = default;

void StartWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) CenterOnScreen(*this);
    QWidget::showEvent(event);
}

void StartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Enter presses the focused button, as Space does: outside a dialog a
    // push button leaves Enter to its window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

MainParametersDialog& StartWindow::MainParameters() {
    if (!mainParameters_)
        mainParameters_ = new MainParametersDialog(model_, [this] { Circulation().exec(); }, this);
    return *mainParameters_;
}

CirculationDialog& StartWindow::Circulation() {
    if (!circulation_)
        circulation_ = new CirculationDialog(model_, [this] { TanksComponentsAxes().exec(); }, this);
    return *circulation_;
}

TanksComponentsAxesDialog& StartWindow::TanksComponentsAxes() {
    if (!tanksComponentsAxes_)
        tanksComponentsAxes_ = new TanksComponentsAxesDialog(
            model_,
            [this] {
                // Called after every computation; the report is then available.
                Menu().EnableReport();
                return Menu().exec() == QDialog::Accepted;
            },
            this);
    return *tanksComponentsAxes_;
}

DiagramMenu& StartWindow::Menu() {
    if (!menu_) {
        menu_ = new DiagramMenu(model_, this, [this] { Cases().exec(); });
        // The typed values scaled to the integral 1, then saved and computed
        // as the third dialog's OK does; the circulation dialog shows them.
        menu_->OfferNormalisation([this] {
            RunAction([this] {
                NormaliseCirculation(model_);
                SaveDataFile(model_);
                RunComputation(model_);
            });
            Circulation().ShowCirculation();
        });
    }
    return *menu_;
}

CasesWindow& StartWindow::Cases() {
    if (!cases_) cases_ = new CasesWindow(model_, this);
    return *cases_;
}

void StartWindow::CasesClick() { Cases().exec(); }

void StartWindow::OpenInputDialogs() { MainParameters().exec(); }

void StartWindow::InputFromDataFile() { OpenDataFile(QString::fromUtf8(DataFileName)); }

void StartWindow::ChooseDataFile() {
    const QString file = ChooseDataFileToOpen(this);
    if (!file.isEmpty()) OpenDataFile(file);
}

void StartWindow::OpenDataFile(const QString& path) {
    std::string warning;
    const bool loaded = RunAction([this, &path, &warning] {
        warning = LoadDataFile(model_, QFile::encodeName(path).toStdString());
        MainParameters().ShowMainParameters();
        Circulation().ShowCirculation();
        TanksComponentsAxes().ShowTanksComponentsAxes();
    });
    if (!loaded) return;
    DataFileInUse::Instance().Set(path);
    if (!warning.empty()) ShowWarning(QString::fromStdString(warning));
    MainParameters().exec();
}
