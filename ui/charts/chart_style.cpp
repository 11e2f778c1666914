// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/chart_style.h"

#include <qcustomplot.h>

QFont ChartFont(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void ApplyPlainChartFrame(QCustomPlot& chart) {
    chart.setBackground(Qt::white);
    chart.axisRect()->setBackground(Qt::NoBrush);
    chart.legend->setVisible(false);
    // The top and right axes are never shown: removed, each with its grid,
    // ticker and label painter (some 8 KB a chart, which every closed window
    // kept). A hidden axis takes no margin, so the frame is as before.
    chart.axisRect()->removeAxis(chart.xAxis2);
    chart.axisRect()->removeAxis(chart.yAxis2);
    chart.setInteractions(QCP::Interactions());
    // Nothing is drawn on the overlay layer (no selection, no interaction):
    // drawn with the layers below it, it needs no paint buffer of its own.
    chart.layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    // The rows of text sit close to the plotting area, as title and footer.
    chart.plotLayout()->setRowSpacing(0);
}

QCPTextElement* InsertTextRow(QCustomPlot& chart, int row, const QString& text, const QFont& font,
                              const QColor& color, Qt::Alignment alignment,
                              const char* objectName) {
    chart.plotLayout()->insertRow(row);
    auto* element = new QCPTextElement(&chart, text, font);
    element->setObjectName(QString::fromLatin1(objectName));
    element->setTextColor(color);
    // No word wrap: the text is drawn as one line exactly as given, so the
    // leading blanks of a title keep pushing it towards the middle.
    element->setTextFlags(static_cast<int>(alignment | Qt::AlignVCenter));
    element->setMargins(QMargins(4, 1, 4, 1));
    chart.plotLayout()->addElement(row, 0, element);
    return element;
}

void SetSpanAxis(QCustomPlot& chart, double lower, double upper) {
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    ticker->setTickStep(0.1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    chart.xAxis->setTicker(ticker);
    chart.xAxis->setRange(lower, upper);
}
