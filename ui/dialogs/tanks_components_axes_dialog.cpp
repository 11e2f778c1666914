#include "ui/dialogs/tanks_components_axes_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "compute/stages.h"
#include "input/conversions.h"
#include "input/data_file.h"
#include "model/counts.h"
#include "model/input_fields.h"
#include "model/wing_model.h"
#include "ui/dialogs/field_reading.h"
#include "ui/error_box.h"
#include "ui/input_data_printing.h"

namespace {

// What the slots of a row stand for; it names a refused field.
enum class SlotKind { Tanks, Components, RootAndTip, Count };

struct FieldRow {
    const char* caption;
    SlotKind kind;
    std::array<const char*, 5> edits;         // slot by slot, nullptr past the last
    std::array<const char*, 5> defaultTexts;  // "" for a slot left empty
};

// The twelve rows, in the order OK reads them; slot by slot within a row.
// This is also the order of the last forty inputs of the data file's field
// table, which gives each field its place in the model.
const FieldRow Rows[12] = {
    {"Относительные координаты начал баков", SlotKind::Tanks,
     {"Edit1", "Edit2", "Edit27", "Edit29"}, {"0.1", "0.3", "", ""}},
    {"Относительные координаты концов баков", SlotKind::Tanks,
     {"Edit3", "Edit4", "Edit28", "Edit30"}, {"0.2", "0.65", "", ""}},
    {"Хорды начала баков, м", SlotKind::Tanks,
     {"Edit5", "Edit6", "Edit31", "Edit32"}, {"2.68", "2.28", "", ""}},
    {"Хорды концов баков, м", SlotKind::Tanks,
     {"Edit7", "Edit8", "Edit33", "Edit34"}, {"2.48", "1.58", "", ""}},
    {"Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла, м", SlotKind::RootAndTip,
     {"Edit9", "Edit10"}, {"2.64", "4.2"}},
    {"Количество агрегатов", SlotKind::Count, {"Edit11"}, {"1"}},
    {"Вес агрегатов, т", SlotKind::Components,
     {"Edit12", "Edit13", "Edit24", "Edit35", "Edit36"}, {"0.89", "", "", "", ""}},
    {"Относительные координаты агрегатов по Z", SlotKind::Components,
     {"Edit14", "Edit15", "Edit25", "Edit37", "Edit38"}, {"0.25", "", "", "", ""}},
    {"Расстояние от условной оси до Ц.Т. агрегатов, м", SlotKind::Components,
     {"Edit16", "Edit17", "Edit26", "Edit39", "Edit40"}, {"-0.88", "", "", "", ""}},
    {"Расстояние от условной оси до линии Ц.Д. в корне и конце крыла, м", SlotKind::RootAndTip,
     {"Edit18", "Edit19"}, {"1.72", "3.86"}},
    {"Расстояние от условной оси до линии Ц.Ж. крыла в корне и конце крыла, м", SlotKind::RootAndTip,
     {"Edit20", "Edit21"}, {"2.4", "4.12"}},
    {"Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла, м", SlotKind::RootAndTip,
     {"Edit22", "Edit23"}, {"2.2", "4"}},
};

// The first field of the dialog among the 63 inputs of the data file.
constexpr int FirstInput = InputFieldCount - TanksComponentsAxesDialog::FieldCount;

// Advice on the tank length, shown over the first two slots of rows 1 and 2.
const char* const TankHintFirst =
    "Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2*L     ";
const char* const TankHintSecond =
    "Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2 *L    ";

QString FieldName(const FieldRow& row, int slot) {
    const QString caption = QuotedCaption(QString::fromUtf8(row.caption));
    switch (row.kind) {
    case SlotKind::Tanks: return caption + QStringLiteral(", бак %1").arg(slot + 1);
    case SlotKind::Components: return caption + QStringLiteral(", агрегат %1").arg(slot + 1);
    case SlotKind::RootAndTip:
        return caption + (slot == 0 ? QStringLiteral(", в корне") : QStringLiteral(", в конце"));
    case SlotKind::Count: break;
    }
    return caption;
}

constexpr int LabelWidth = 300;
constexpr int EditWidth = 70;

}  // namespace

TanksComponentsAxesDialog::TanksComponentsAxesDialog(WingModel& model,
                                                     std::function<bool()> showDiagramMenu,
                                                     QWidget* parent)
    : CenteredDialog(parent), model_(model), showDiagramMenu_(std::move(showDiagramMenu)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("Расчет нагрузок крыла"));
    resize(608, 432);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* printMenu = menuBar->addMenu(QStringLiteral("Печать"));
    printMenu->setObjectName(QStringLiteral("PrintMenu"));
    QAction* printInputData = printMenu->addAction(QStringLiteral("Печать исходных данных"));
    printInputData->setObjectName(QStringLiteral("PrintInputDataAction"));
    connect(printInputData, &QAction::triggered, this,
            &TanksComponentsAxesDialog::PrintInputDataClick);

    // Label on the left, the row's fields side by side to its right.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    int field = 0;
    for (int r = 0; r < 12; ++r) {
        const FieldRow& row = Rows[r];
        auto* label = new QLabel(QString::fromUtf8(row.caption), this);
        label->setWordWrap(true);
        label->setFixedWidth(LabelWidth);
        grid->addWidget(label, r, 0);
        for (int slot = 0; slot < 5 && row.edits[slot]; ++slot) {
            auto* edit = new QLineEdit(QString::fromUtf8(row.defaultTexts[slot]), this);
            edit->setObjectName(QString::fromLatin1(row.edits[slot]));
            edit->setFixedWidth(EditWidth);
            if (slot == 0) label->setBuddy(edit);
            if (r < 2 && slot < 2)  // only the first two tanks' start and end
                edit->setToolTip(QString::fromUtf8(slot == 0 ? TankHintFirst : TankHintSecond));
            grid->addWidget(edit, r, slot + 1);
            edits_[static_cast<std::size_t>(field++)] = edit;
        }
    }
    grid->setColumnStretch(6, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TanksComponentsAxesDialog::Button1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->setMenuBar(menuBar);
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(buttons);

    for (std::size_t i = 1; i < edits_.size(); ++i) setTabOrder(edits_[i - 1], edits_[i]);
    setTabOrder(edits_.back(), ok);
}

void TanksComponentsAxesDialog::StoreFields() {
    int field = 0;
    for (const FieldRow& row : Rows) {
        for (int slot = 0; slot < 5 && row.edits[slot]; ++slot, ++field) {
            const QLineEdit& edit = *edits_[static_cast<std::size_t>(field)];
            const InputField& input = InputFields[static_cast<std::size_t>(FirstInput + field)];
            if (input.count)
                input.count(model_) = ReadCountField(edit, FieldName(row, slot), ComponentCountFits,
                                                     ComponentCountOutOfRange);
            else
                input.number(model_) = ReadNumberField(edit, FieldName(row, slot));
        }
    }
}

void TanksComponentsAxesDialog::Button1Click() {
    const bool computed = RunAction([this] {
        StoreFields();
        SaveDataFile(model_);
        RunComputation(model_);
    });
    // A plain button: the dialog stays open after the menu, or after a
    // failure, unless the menu was left with "< Назад".
    if (computed && showDiagramMenu_()) accept();
}

void TanksComponentsAxesDialog::PrintInputDataClick() {
    RunAction([this] { PrintInputData(model_); });
}

void TanksComponentsAxesDialog::ShowTanksComponentsAxes() {
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        const InputField& input = InputFields[static_cast<std::size_t>(FirstInput) + i];
        const std::string text =
            input.count ? FormatCount(input.count(model_)) : FormatFixed(input.number(model_));
        edits_[i]->setText(QString::fromStdString(text));
    }
}
