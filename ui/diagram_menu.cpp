#include "ui/diagram_menu.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>

#include "compute/lift_balance.h"
#include "input/data_file.h"
#include "input/lift_balance_line.h"
#include "ui/cases_window.h"
#include "ui/diagram_window.h"
#include "ui/error_box.h"
#include "ui/menu_button.h"
#include "ui/report_document.h"
#include "ui/report_file_dialog.h"
#include "ui/wing_layout_window.h"

namespace {

// Three columns of buttons; rows 56 px apart, the diagram buttons 49 px high.
constexpr int ColumnLeft[3] = {16, 264, 512};
constexpr int ColumnWidth = 236;
constexpr int Top = 16;
constexpr int RowPitch = 56;
constexpr int ButtonHeight = 49;
// The lift balance line, under the ninth row of buttons.
constexpr int LineTop = Top + 8 * RowPitch + ButtonHeight + 14;
constexpr int LineHeight = 24;
const QColor WarningColour(192, 0, 0);

QRect CellRect(int column, int row, int rows = 1) {
    return QRect(ColumnLeft[column - 1], Top + (row - 1) * RowPitch, ColumnWidth,
                 (rows - 1) * RowPitch + ButtonHeight);
}

// The report of the computation in the model: its inputs were saved to the
// data file just before it ran.
ReportSource CurrentReportSource() {
    const QFileInfo dataFile(QString::fromUtf8(DataFileName));
    return ReportSource{dataFile.exists() ? dataFile.absoluteFilePath() : QString(),
                        QDateTime::currentDateTime()};
}

}  // namespace

DiagramMenu::DiagramMenu(const WingModel& model, QWidget* parent, std::function<void()> showCases)
    : CenteredDialog(parent), model_(model), showCases_(std::move(showCases)) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(QStringLiteral("Эпюры нагрузок"));
    setFixedSize(764, 562);

    // One button per row of the diagram table, placed at its column and row.
    for (int row = 0; row < DiagramCount; ++row) {
        const Diagram& diagram = Diagrams[static_cast<std::size_t>(row)];
        auto* button = new MenuButton(QString::fromUtf8(diagram.menuCaption), this);
        button->setObjectName(QString::fromLatin1(diagram.menuButton));
        button->setGeometry(CellRect(diagram.menuColumn, diagram.menuRow));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, row] { ShowDiagram(row); });
    }

    auto* layout = new MenuButton(QStringLiteral("Компоновка крыла"), this);
    layout->setObjectName(QStringLiteral("Button22"));
    layout->setGeometry(CellRect(3, 3, 2));
    layout->setAutoDefault(false);
    QFont layoutFont = layout->font();
    layoutFont.setBold(true);
    layout->setFont(layoutFont);
    connect(layout, &QPushButton::clicked, this, &DiagramMenu::Button22Click);

    auto* cases = new MenuButton(QStringLiteral("Расчетные случаи"), this);
    cases->setObjectName(QStringLiteral("CasesButton"));
    cases->setGeometry(CellRect(3, 5));
    cases->setAutoDefault(false);
    connect(cases, &QPushButton::clicked, this, &DiagramMenu::CasesClick);

    auto* back = new MenuButton(QStringLiteral("< Назад"), this);
    back->setObjectName(QStringLiteral("Button21"));
    back->setGeometry(ColumnLeft[2] + (ColumnWidth - 120) / 2, Top + 8 * RowPitch + 8, 120, 33);
    back->setAutoDefault(false);
    QPalette backPalette = back->palette();
    backPalette.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    back->setPalette(backPalette);
    connect(back, &QPushButton::clicked, this, &DiagramMenu::Button21Click);

    // The report, in the free cells of the third column under the layout; both
    // wait for the first computation.
    report_ = new MenuButton(QStringLiteral("Отчёт…"), this);
    report_->setObjectName(QStringLiteral("Button23"));
    report_->setGeometry(CellRect(3, 6));
    printReport_ = new MenuButton(QStringLiteral("Печать отчёта"), this);
    printReport_->setObjectName(QStringLiteral("Button24"));
    printReport_->setGeometry(CellRect(3, 7));
    for (QPushButton* button : {report_, printReport_}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    connect(report_, &QPushButton::clicked, this, &DiagramMenu::Button23Click);
    connect(printReport_, &QPushButton::clicked, this, &DiagramMenu::Button24Click);

    liftBalance_ = new QLabel(this);
    liftBalance_->setObjectName(QStringLiteral("Label1"));
    liftBalance_->setTextFormat(Qt::PlainText);
    liftBalance_->setGeometry(ColumnLeft[0], LineTop, ColumnLeft[2] + ColumnWidth - ColumnLeft[0], LineHeight);
}

void DiagramMenu::showEvent(QShowEvent* event) {
    ShowLiftBalance();  // the model may have been computed anew since the last showing
    CenteredDialog::showEvent(event);
}

void DiagramMenu::ShowLiftBalance() {
    const LiftBalance balance = ComputeLiftBalance(model_);
    liftBalance_->setText(QString::fromStdString(LiftBalanceLine(balance)));
    // As rich text, so that the tooltip wraps its long explanation.
    const QString note = QString::fromStdString(LiftBalanceNote(balance));
    liftBalance_->setToolTip(note.isEmpty() ? note
                                            : QStringLiteral("<p>") + note.toHtmlEscaped() + QStringLiteral("</p>"));
    if (balance.Marked) {
        QPalette palette = liftBalance_->palette();
        palette.setColor(QPalette::WindowText, WarningColour);
        liftBalance_->setPalette(palette);
    } else {
        liftBalance_->setPalette(QPalette());  // the menu's own colours again
    }
}

void DiagramMenu::ShowDiagram(int row) {
    DiagramWindow*& window = diagrams_[static_cast<std::size_t>(row)];
    if (!window) window = new DiagramWindow(Diagrams[static_cast<std::size_t>(row)], model_, this);
    window->exec();
}

void DiagramMenu::Button22Click() {
    if (!layout_) layout_ = new WingLayoutWindow(model_, this);
    // The layout is rebuilt from the current model on every press; a fault
    // while building it keeps the window closed.
    if (RunAction([this] { layout_->BuildWingLayout(); })) layout_->exec();
}

void DiagramMenu::Button21Click() { accept(); }

void DiagramMenu::EnableReport() {
    report_->setEnabled(true);
    printReport_->setEnabled(true);
}

void DiagramMenu::Button23Click() {
    const QString file = ChooseReportFile(this);
    if (file.isEmpty()) return;
    RunAction([&] { SaveReport(model_, CurrentReportSource(), file); });
}

void DiagramMenu::Button24Click() {
    RunAction([this] { PrintReport(model_, CurrentReportSource()); });
}

void DiagramMenu::CasesClick() {
    if (showCases_) return showCases_();
    if (!cases_) cases_ = new CasesWindow(model_, this);
    cases_->exec();
}
