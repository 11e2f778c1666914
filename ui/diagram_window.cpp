#include "ui/diagram_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>

#include "input/listing_line.h"
#include "ui/chart_printing.h"
#include "ui/error_box.h"

namespace {

constexpr int ChartHeight = 305;
constexpr int ButtonTop = 315;

}  // namespace

DiagramWindow::DiagramWindow(const Diagram& diagram, const WingModel& model, QWidget* parent)
    : QDialog(parent), diagram_(diagram), model_(model) {
    setObjectName(QString::fromLatin1(diagram.window));
    setWindowTitle(QString::fromUtf8(diagram.caption));
    resize(790, 377);
    move(0, 107);

    const DiagramLook& look = diagram.look;
    // The listing takes its width from the right; the chart gets the rest.
    const int memoWidth = look.listingWidth;
    const int chartWidth = 790 - 28 - memoWidth;

    chart_ = new DiagramChart(diagram, this);
    chart_->setGeometry(0, 0, chartWidth, ChartHeight);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(chartWidth + 8, 0, memoWidth, ChartHeight);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A narrow face, so that a listing line fits the narrower 145-pixel
    // listing beside a wide chart too.
    QFont listingFont(QStringLiteral("DejaVu Sans Condensed"));
    listingFont.setStyleHint(QFont::SansSerif);
    listingFont.setPixelSize(11);
    memo_->setFont(listingFont);
    // Most windows start with an empty listing; two keep the text box's own
    // name until their first build.
    if (*look.initialListing) memo_->setPlainText(QString::fromUtf8(look.initialListing));

    auto* build = new QPushButton(QString::fromUtf8(look.buildCaption), this);
    build->setObjectName(QStringLiteral("Button1"));
    build->setGeometry(chartWidth / 2 - 150, ButtonTop, 100, 27);
    build->setAutoDefault(false);
    connect(build, &QPushButton::clicked, this, &DiagramWindow::Button1Click);

    auto* print = new QPushButton(QStringLiteral("Печать"), this);
    print->setObjectName(QStringLiteral("Button2"));
    print->setGeometry(chartWidth / 2 + 50, ButtonTop, 100, 27);
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &DiagramWindow::Button2Click);
}

void DiagramWindow::Button1Click() {
    // The build has no failure of its own; the one error path still stands
    // between it and the event loop.
    RunAction([this] {
        const Distribution& z = model_.StationZ;
        const Distribution& y = diagram_.values(model_);
        chart_->Plot(z, y);

        QStringList lines;
        for (const std::string& line : ListingLines(z, diagram_.label, y))
            lines << QString::fromStdString(line);
        // The document alone: the edit's own setPlainText also moves the
        // cursor and the view, which the short listing does not need.
        memo_->document()->setPlainText(lines.join(QLatin1Char('\n')));

        chart_->replot();
    });
}

void DiagramWindow::Button2Click() {
    RunAction([this] { PrintDiagramChart(*chart_, diagram_); });
}
