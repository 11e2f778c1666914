// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading PDF documents back with poppler's tools (pdfinfo, pdftotext,
// pdftoppm) in the UI tests: page count and sizes, the text of pages line by
// line, pages as grey images, and what qpdf and poppler find wrong in a
// document.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QtDebug>
#include <algorithm>
#include <optional>

// Runs a poppler tool: its output, or nothing when it fails.
inline std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfPage {
    int pages = 0;
    QSizeF size;  // points, of the first page
};

inline PdfPage PdfInfo(const QString& pdf) {
    PdfPage info;
    const QString text = Run(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(text);
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    if (size.hasMatch()) info.size = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return info;
}

// The text of the pages, one entry per non-empty line, blanks simplified.
inline QStringList PdfLines(const QString& pdf, int firstPage = 0, int lastPage = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (firstPage > 0) arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0) arguments << QStringLiteral("-l") << QString::number(lastPage);
    arguments << pdf << QStringLiteral("-");
    QStringList lines;
    for (const QString& line : Run(QStringLiteral("pdftotext"), arguments).value_or(QString()).split(u'\n')) {
        const QString simplified = QString(line).remove(u'\f').simplified();
        if (!simplified.isEmpty()) lines << simplified;
    }
    return lines;
}

// A page (the first unless given) as a grey image, or the part of it in
// `crop` (pixels).
inline QImage PdfPageImage(const QString& pdf, int dpi, const QRect& crop = QRect(), int page = 1) {
    const QString base = pdf + QStringLiteral("-page%1").arg(page);
    QStringList arguments{QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                          QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                          QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile")};
    if (!crop.isNull())
        arguments << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y")
                  << QString::number(crop.y()) << QStringLiteral("-W") << QString::number(crop.width())
                  << QStringLiteral("-H") << QString::number(crop.height());
    if (!Run(QStringLiteral("pdftoppm"), arguments << pdf << base)) return QImage();
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Width and height of every page, in points, in page order.
inline QList<QSizeF> PdfPageSizes(const QString& pdf) {
    QList<QSizeF> sizes;
    const QString text = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("9999"), pdf})
                             .value_or(QString());
    const QRegularExpression pageSize(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    for (auto match = pageSize.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

// Where the page is not white, in fractions of the page's width and height.
inline QRectF InkBounds(const QImage& page) {
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] > 245) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return QRectF();
    return QRectF(QPointF(double(left) / page.width(), double(top) / page.height()),
                  QPointF(double(right + 1) / page.width(), double(bottom + 1) / page.height()));
}

inline int DarkPixels(const QImage& page, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (page.pixelColor(x, y).value() < 128) ++count;
    return count;
}


// What is wrong with a document as qpdf --check and poppler's reading of its
// text and its pictures find it: each complaint, or nothing when the
// document is sound.
inline QStringList PdfComplaints(const QString& pdf) {
    QStringList complaints;
    const auto run = [&](const QString& program, const QStringList& arguments, bool stdoutCounts) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            complaints << program + QStringLiteral(" did not finish");
            return;
        }
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (process.exitCode() != 0) complaints << program + QStringLiteral(" exit %1").arg(process.exitCode());
        if (!err.isEmpty()) complaints << program + QStringLiteral(": ") + err;
        if (stdoutCounts && out.contains(QStringLiteral("WARNING"))) complaints << program + QStringLiteral(": ") + out;
    };
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, true);
    run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, false);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"), pdf,
                                     pdf + QStringLiteral("-check")},
        false);
    return complaints;
}
