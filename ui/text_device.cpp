#include "ui/text_device.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Splits a line into pieces no wider than the page, character by character as
// a text device wraps; every piece holds at least one character.
QStringList WrapToWidth(const QString& line, const QFontMetricsF& metrics, qreal width) {
    QStringList pieces;
    QString rest = line;
    while (metrics.horizontalAdvance(rest) > width && rest.size() > 1) {
        qsizetype fit = 1;
        while (fit < rest.size() && metrics.horizontalAdvance(rest.left(fit + 1)) <= width) ++fit;
        if (rest.at(fit - 1).isHighSurrogate() && fit > 1) --fit;
        pieces << rest.left(fit);
        rest = rest.mid(fit);
    }
    pieces << rest;
    return pieces;
}

}  // namespace

QFont TextDeviceFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"), 9);
    font.setStyleHint(QFont::Monospace);
    return font;
}

PrintJob TextDeviceJob(const QString& title, const QStringList& lines, int resolution) {
    PrintJob job;
    job.title = title;
    job.orientation = QPageLayout::Portrait;
    job.drawingResolution = resolution;
    job.paint = [lines](QPdfWriter& device) {
        QPainter painter;
        BeginJobPainter(painter, device);
        const QFont font(TextDeviceFont(), &device);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(font, &device);
        const qreal lineHeight = metrics.lineSpacing();
        const qreal pageWidth = device.width();
        const qreal pageHeight = device.height();
        qreal top = 0;
        for (const QString& line : lines) {
            for (const QString& piece : WrapToWidth(line, metrics, pageWidth)) {
                if (top > 0 && top + lineHeight > pageHeight) {
                    device.newPage();
                    top = 0;
                }
                painter.drawText(QPointF(0, top + metrics.ascent()), piece);
                top += lineHeight;
            }
        }
    };
    return job;
}
