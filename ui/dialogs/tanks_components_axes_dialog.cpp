// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/tanks_components_axes_dialog.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <string_view>

#include "compute/stages.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "model/input_fields.h"
#include "model/wing_model.h"
#include "ui/common/data_file_dialogs.h"
#include "ui/common/data_file_in_use.h"
#include "ui/common/error_box.h"
#include "ui/print/input_data_printing.h"

namespace {

constexpr int LabelWidth = 300;
constexpr int TableEditWidth = 70;

}  // namespace

TanksComponentsAxesDialog::TanksComponentsAxesDialog(WingModel& model,
                                                     std::function<bool()> showDiagramMenu,
                                                     QWidget* parent)
    : CenteredDialog(parent), model_(model), showDiagramMenu_(std::move(showDiagramMenu)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(tr("Расчет нагрузок крыла"));
    resize(608, 432);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* fileMenu = menuBar->addMenu(tr("Файл"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    QAction* saveAs = fileMenu->addAction(tr("Сохранить исходные данные как…"));
    saveAs->setObjectName(QStringLiteral("SaveInputDataAsAction"));
    saveAs->setShortcut(QKeySequence::SaveAs);
    connect(saveAs, &QAction::triggered, this, &TanksComponentsAxesDialog::SaveInputDataAsClick);
    QMenu* printMenu = menuBar->addMenu(tr("Печать"));
    printMenu->setObjectName(QStringLiteral("PrintMenu"));
    QAction* printInputData = printMenu->addAction(tr("Печать исходных данных"));
    printInputData->setObjectName(QStringLiteral("PrintInputDataAction"));
    connect(printInputData, &QAction::triggered, this,
            &TanksComponentsAxesDialog::PrintInputDataClick);

    // A row per label, the fields that share it side by side to its right.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    int row = -1;
    int column = 0;
    std::string_view rowCaption;
    QLabel* label = nullptr;
    for (const InputField& field : DialogFields(InputDialog::TanksComponentsAxes)) {
        if (field.caption != rowCaption) {
            rowCaption = field.caption;
            label = new QLabel(QString::fromUtf8(TableText(field.caption)), this);
            label->setWordWrap(true);
            label->setFixedWidth(LabelWidth);
            grid->addWidget(label, ++row, 0);
            column = 0;
        }
        QLineEdit* edit = edits_.Add(field, TableEditWidth, this);
        if (column == 0) label->setBuddy(edit);
        grid->addWidget(edit, row, ++column);
    }
    grid->setColumnStretch(6, 1);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TanksComponentsAxesDialog::AcceptInputs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menuBar);
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(buttons);
    // The line of the data file takes room of its own under the design size.
    auto* dataFileLine = new DataFileLine(this);
    page->addWidget(dataFileLine);
    resize(width(), height() + dataFileLine->sizeHint().height() + page->spacing());

    edits_.ChainTabOrder(ok);
}

void TanksComponentsAxesDialog::AcceptInputs() {
    const bool computed = edits_.RunOk([this] {
        edits_.Store(model_);
        SaveDataFile(model_);
        RunComputation(model_);
    }) == OkOutcome::Done;
    // A plain button: the dialog stays open after the menu, or after a
    // failure (on the refused field, if any), unless the menu was left with
    // "< Назад".
    if (computed && showDiagramMenu_()) accept();
}

void TanksComponentsAxesDialog::PrintInputDataClick() {
    RunAction([this] { PrintInputData(model_); });
}

void TanksComponentsAxesDialog::SaveInputDataAsClick() {
    // The 63 inputs of the dialogs: the main parameters and the circulation
    // as their OKs stored them, this dialog's fields as they stand. The fields
    // are read into a copy, so that the model keeps what the last OK stored.
    // A field that cannot be read stops it there, as it stops the OK.
    auto inputs = std::make_unique<WingModel>(model_);
    if (edits_.RunOk([&] { edits_.Store(*inputs); }) != OkOutcome::Done) return;
    const QString file = ChooseDataFileToSave(this);
    if (file.isEmpty()) return;
    if (RunAction([&] { SaveDataFile(*inputs, QFile::encodeName(file).toStdString()); }))
        DataFileInUse::Instance().Set(file);
}

void TanksComponentsAxesDialog::ShowTanksComponentsAxes() { edits_.Show(model_); }

#include "moc_tanks_components_axes_dialog.cpp"
