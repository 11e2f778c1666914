// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/text_device.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "ui/print/text_wrap.h"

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
            for (const QString& piece : WrapAtBlanks(line, metrics, pageWidth)) {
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
