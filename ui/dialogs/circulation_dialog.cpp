#include "ui/dialogs/circulation_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "compute/stages.h"
#include "model/input_fields.h"
#include "model/wing_model.h"

namespace {

constexpr int EditWidth = 90;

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
    for (const InputField& field : DialogFields(InputDialog::Circulation))
        column->addWidget(edits_.Add(field, EditWidth, this), 0, Qt::AlignHCenter);

    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CirculationDialog::AcceptInputs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* page = new QVBoxLayout(this);
    page->addWidget(heading, 0, Qt::AlignHCenter);
    page->addSpacing(6);
    page->addLayout(column);
    page->addStretch();
    page->addLayout(buttons);

    edits_.ChainTabOrder(ok);
}

void CirculationDialog::AcceptInputs() {
    // A slip of typing keeps the dialog open on its field. Otherwise OK marks
    // the dialog to close: it closes when the third dialog does, and at once
    // after any other failure.
    const OkOutcome outcome = edits_.RunOk([this] {
        edits_.Store(model_);
        InterpolateCirculation(model_);
    });
    if (outcome == OkOutcome::TypingSlip) return;
    if (outcome == OkOutcome::Done) showTanksComponentsAxes_();
    accept();
}

void CirculationDialog::ShowCirculation() { edits_.Show(model_); }
