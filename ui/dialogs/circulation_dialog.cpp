#include "ui/dialogs/circulation_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "compute/stages.h"
#include "input/conversions.h"
#include "model/wing_model.h"
#include "ui/dialogs/field_reading.h"
#include "ui/error_box.h"

namespace {

// Default texts of Edit200..Edit210, one per reference station.
const char* const DefaultTexts[11] = {"1.321",  "1.3124", "1.2858", "1.2395",
                                      "1.1713", "1.0811", "0.9727", "0.8622",
                                      "0.7241", "0.5664", "0.447"};

// The fields have no labels of their own; a refused one is named by its
// station: point number and relative span coordinate.
QString StationName(int point) {
    const double z = ReferenceStation[static_cast<std::size_t>(point)] / 1000.0;
    return QStringLiteral("Циркуляция в точке %1 (Z = %2)").arg(point + 1).arg(z);
}

}  // namespace

CirculationDialog::CirculationDialog(WingModel& model,
                                     std::function<void()> showTanksComponentsAxes,
                                     QWidget* parent)
    : CenteredDialog(parent),
      model_(model),
      showTanksComponentsAxes_(std::move(showTanksComponentsAxes)) {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Циркуляция"));
    resize(544, 420);

    auto* heading = new QLabel(QStringLiteral("Относительная циркуляция, 11 значений"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    heading->setFont(headingFont);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        auto* edit = new QLineEdit(QString::fromLatin1(DefaultTexts[i]), this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(200 + static_cast<int>(i)));
        edit->setFixedWidth(90);
        column->addWidget(edit, 0, Qt::AlignHCenter);
        edits_[i] = edit;
    }

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CirculationDialog::BitBtn1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* page = new QVBoxLayout(this);
    page->addWidget(heading, 0, Qt::AlignHCenter);
    page->addSpacing(6);
    page->addLayout(column);
    page->addStretch();
    page->addLayout(buttons);

    for (std::size_t i = 1; i < edits_.size(); ++i) setTabOrder(edits_[i - 1], edits_[i]);
    setTabOrder(edits_.back(), ok);
}

void CirculationDialog::StoreFields() {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        model_.Circulation[static_cast<std::size_t>(ReferenceStation[i])] =
            ReadNumberField(*edits_[i], StationName(static_cast<int>(i)));
    InterpolateCirculation(model_);
}

void CirculationDialog::BitBtn1Click() {
    // OK marks the dialog to close: it closes when the third dialog does, and
    // at once after a failure.
    if (RunAction([this] { StoreFields(); })) showTanksComponentsAxes_();
    accept();
}

void CirculationDialog::ShowCirculation() {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->setText(QString::fromStdString(
            FormatFixed(model_.Circulation[static_cast<std::size_t>(ReferenceStation[i])])));
}
