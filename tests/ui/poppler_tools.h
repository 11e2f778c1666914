#pragma once
// Reading PDF documents back in the UI tests with poppler's command-line
// tools: the document information and the text of the pages.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtDebug>
#include <optional>

namespace poppler {

inline bool Installed() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    return true;
}

// A tool's output, or nothing when it fails.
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

// A field of pdfinfo's output ("Title", "Pages", "Page size"), or an empty string.
inline QString Info(const QString& pdf, const QString& field) {
    const QString text = Run(QStringLiteral("pdfinfo"), {pdf}).value_or(QString());
    const auto match = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                          QRegularExpression::MultilineOption)
                           .match(text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The pages' text, one entry per non-empty line, blanks simplified.
inline QStringList Lines(const QString& pdf) {
    QStringList lines;
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                             .value_or(QString());
    for (const QString& line : text.split(u'\n')) {
        const QString simplified = QString(line).remove(u'\f').simplified();
        if (!simplified.isEmpty()) lines << simplified;
    }
    return lines;
}

// The number of raster images in the document, -1 when it cannot be read.
inline int Images(const QString& pdf) {
    const std::optional<QString> list = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list) return -1;
    return static_cast<int>(list->split(u'\n', Qt::SkipEmptyParts).size()) - 2;  // two header lines
}

}  // namespace poppler
