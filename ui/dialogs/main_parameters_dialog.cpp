#include "ui/dialogs/main_parameters_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "input/conversions.h"
#include "model/counts.h"
#include "model/input_fields.h"
#include "model/wing_model.h"
#include "ui/dialogs/field_reading.h"
#include "ui/error_box.h"

namespace {

// The twelve fields in tab order and in the order OK reads them, which is
// the order of the first twelve inputs of the data file's field table.
struct MainField {
    const char* edit;
    const char* caption;
    const char* defaultText;
};

const MainField Fields[12] = {
    {"Edit120", "Хорда корневая, м", "4.92"},
    {"Edit121", "Хорда концевая, м", "1.64"},
    {"Edit122", "Размах крыла, м", "37"},
    {"Edit123", "Коэффициент безопасности", "1.5"},
    {"Edit124", "Взлетный вес, т", "38"},
    {"Edit125", "Эксплуатационная пергрузка", "3"},
    {"Edit126", "Угол стреловидности, град ", "7"},
    {"Edit127", "Относительная  толщина профиля в корневом сечении", "0.167"},
    {"Edit128", "Относительная толщина профиля в концевом сечении ", "0.15"},
    {"Edit129", "Вес крыла, т ", "3"},
    {"Edit130", "Количество топливных баков", "2"},
    {"Edit131", "Удельный вес топлива, т/м*м*м ", "0.77"},
};

constexpr int EditWidth = 90;

}  // namespace

MainParametersDialog::MainParametersDialog(WingModel& model,
                                           std::function<void()> showCirculation,
                                           QWidget* parent)
    : CenteredDialog(parent), model_(model), showCirculation_(std::move(showCirculation)) {
    setObjectName(QStringLiteral("TNagr"));
    setWindowTitle(QStringLiteral("Расчет нагрузок крыла"));
    resize(609, 416);

    auto* heading = new QLabel(QStringLiteral(" Последовательно введите следующие характеристики"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    headingFont.setUnderline(true);
    heading->setFont(headingFont);

    // Label and field side by side; the root and tip chords share the first row.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    for (int i = 0; i < 12; ++i) {
        const MainField& field = Fields[i];
        auto* label = new QLabel(QString::fromUtf8(field.caption), this);
        auto* edit = new QLineEdit(QString::fromUtf8(field.defaultText), this);
        edit->setObjectName(QString::fromLatin1(field.edit));
        edit->setFixedWidth(EditWidth);
        label->setBuddy(edit);
        edits_[i] = edit;
        const int row = i == 0 ? 0 : i - 1;
        const int column = i == 1 ? 2 : 0;
        grid->addWidget(label, row, column);
        grid->addWidget(edit, row, column + 1);
    }
    grid->setColumnStretch(4, 1);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &MainParametersDialog::BitBtn1Click);

    auto* close = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("BitBtn2"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(40);
    buttons->addWidget(close);
    buttons->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addWidget(heading, 0, Qt::AlignHCenter);
    page->addSpacing(8);
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(buttons);

    for (int i = 1; i < 12; ++i) setTabOrder(edits_[i - 1], edits_[i]);
    setTabOrder(edits_[11], ok);
    setTabOrder(ok, close);
}

void MainParametersDialog::StoreFields() {
    for (int i = 0; i < 12; ++i) {
        const QString name = QuotedCaption(QString::fromUtf8(Fields[i].caption));
        const InputField& input = InputFields[i];
        if (input.count)
            input.count(model_) = ReadCountField(*edits_[i], name, TankCountFits, TankCountOutOfRange);
        else
            input.number(model_) = ReadNumberField(*edits_[i], name);
    }
}

void MainParametersDialog::BitBtn1Click() {
    // OK marks the dialog to close: it closes when the circulation dialog
    // does, and at once after a refused field.
    if (RunAction([this] { StoreFields(); })) showCirculation_();
    accept();
}

void MainParametersDialog::ShowMainParameters() {
    for (int i = 0; i < 12; ++i) {
        const InputField& input = InputFields[i];
        const std::string text =
            input.count ? FormatCount(input.count(model_)) : FormatFixed(input.number(model_));
        edits_[i]->setText(QString::fromStdString(text));
    }
}
