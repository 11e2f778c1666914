#include "ui/chart_export.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <qcustomplot.h>
#include <sys/stat.h>

#include "input/data_file.h"
#include "model/failure.h"
#include "ui/error_box.h"
#include "ui/remembered_folder.h"

namespace {

struct FormatRow {
    ExportFormat format;
    const char* extension;
    const char* filter;
};

constexpr FormatRow Formats[] = {
    {ExportFormat::Pdf, "pdf", "PDF (*.pdf)"},
    {ExportFormat::Svg, "svg", "SVG (*.svg)"},
    {ExportFormat::Png, "png", "PNG (*.png)"},
    {ExportFormat::Csv, "csv", "CSV (*.csv)"},
};

// The file as the failure's detail line.
std::string FileDetail(const QString& path) { return QStringLiteral("Файл «%1»").arg(path).toStdString(); }

[[noreturn]] void FailToWrite(const QString& path, const QString& why) {
    throw Failure(FailureKind::FileError, why.toStdString()).WithDetail(FileDetail(path));
}

// Lets `write` fill a temporary file beside `path`, then moves it over the
// target, so a failed write leaves any earlier file as it was.
void WriteThroughTemporary(const QString& path, const std::function<bool(const QString&)>& write) {
    QTemporaryFile temporary(path + QStringLiteral(".XXXXXX"));
    if (!temporary.open()) FailToWrite(path, temporary.errorString());
    temporary.close();
    const QByteArray temporaryName = QFile::encodeName(temporary.fileName());
    if (!write(temporary.fileName())) FailToWrite(path, QStringLiteral("Ошибка записи"));
    // A temporary file is its owner's only; give the new file the
    // permissions of the one it replaces, or those a new file gets.
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    (void)::chmod(temporaryName.constData(), mode);
    if (std::rename(temporaryName.constData(), target.constData()) != 0)
        FailToWrite(path, QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace

QString ExportFilters(bool withCsv) {
    QStringList filters;
    for (const FormatRow& row : Formats)
        if (withCsv || row.format != ExportFormat::Csv) filters << QString::fromLatin1(row.filter);
    return filters.join(QStringLiteral(";;"));
}

ExportFormat ExportFormatOf(QString& path, const QString& selectedFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatRow& row : Formats)
        if (suffix == QLatin1String(row.extension)) return row.format;
    for (const FormatRow& row : Formats)
        if (selectedFilter == QLatin1String(row.filter)) {
            path += QLatin1Char('.') + QLatin1String(row.extension);
            return row.format;
        }
    path += QStringLiteral(".pdf");
    return ExportFormat::Pdf;
}

void SaveChartPdf(QCustomPlot& chart, const QString& path, const QString& title) {
    WriteThroughTemporary(path, [&](const QString& file) {
        return chart.savePdf(file, 0, 0, QCP::epNoCosmetic, QStringLiteral("wing-loads"), title);
    });
}

void SaveChartSvg(QCustomPlot& chart, const QString& path, const QString& title) {
    WriteThroughTemporary(path, [&](const QString& file) {
        QSvgGenerator generator;
        generator.setFileName(file);
        generator.setSize(chart.size());
        generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
        generator.setTitle(title);
        QCPPainter painter;
        if (!painter.begin(&generator)) return false;
        chart.toPainter(&painter, chart.width(), chart.height());
        return painter.end();
    });
}

void SaveChartPng(QCustomPlot& chart, const QString& path) {
    WriteThroughTemporary(path, [&](const QString& file) { return chart.savePng(file, 0, 0, 2.0); });
}

void SaveFileBytes(const QString& path, const QByteArray& bytes) {
    try {
        ReplaceFileContents(QFile::encodeName(path).toStdString(),
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const Failure& failure) {
        if (!failure.detail().empty()) throw;
        throw failure.WithDetail(FileDetail(path));
    }
}

void ExportChart(QCustomPlot& chart, const QString& path, ExportFormat format, const QString& title,
                 const std::function<QByteArray()>& csv) {
    switch (format) {
        case ExportFormat::Pdf:
            return SaveChartPdf(chart, path, title);
        case ExportFormat::Svg:
            return SaveChartSvg(chart, path, title);
        case ExportFormat::Png:
            return SaveChartPng(chart, path);
        case ExportFormat::Csv:
            if (csv) return SaveFileBytes(path, csv());
            throw Failure(FailureKind::FileError, "Для этого графика нет таблицы чисел");
    }
}

QString AskAndExportChart(QWidget* parent, QCustomPlot& chart, const QString& folderKey,
                          const QString& suggestedName, const QString& title,
                          const std::function<QByteArray()>& csv) {
    QString selectedFilter;
    QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Сохранить"), QDir(RememberedFolder(folderKey)).filePath(suggestedName),
        ExportFilters(static_cast<bool>(csv)), &selectedFilter);
    if (path.isEmpty()) return {};
    RememberFolder(folderKey, path);
    const ExportFormat format = ExportFormatOf(path, selectedFilter);
    return RunAction([&] { ExportChart(chart, path, format, title, csv); }) ? path : QString();
}
