// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools/chart_export.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <qcustomplot.h>

#include "output/atomic_file.h"
#include "output/write_failure.h"
#include "model/failure.h"
#include "ui/charts/chart_drawing.h"
#include "ui/common/error_box.h"
#include "ui/common/file_dialog.h"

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
    {ExportFormat::Xlsx, "xlsx", "Книга Excel (*.xlsx)"},
};

// A screen pixel of the charts: 96 per inch.
constexpr int ChartDpi = 96;
constexpr double PointsPerPixel = 72.0 / ChartDpi;

[[noreturn]] void FailToDraw(const QString& what) {
    throw Failure(FailureKind::FileError, QStringLiteral("Не удалось построить %1").arg(what).toStdString());
}

// The chart set up for the drawing, and the size it is laid out at.
PreparedDrawing Prepare(QCustomPlot& chart, const PrepareDrawing& prepare) {
    PreparedDrawing drawing = prepare ? prepare(chart) : PreparedDrawing{};
    if (drawing.size.isEmpty()) drawing.size = chart.size();
    if (drawing.size.isEmpty()) FailToDraw(QStringLiteral("рисунок: у графика нет размера"));
    return drawing;
}

// Draws the chart as vectors at its laid-out size, in chart pixels, as a
// printed chart is drawn: pen widths and fonts scale with the drawing,
// hairlines become one pixel wide.
bool DrawVectors(QCustomPlot& chart, QPaintDevice& device, const QSize& size) {
    QCPPainter painter;
    if (!painter.begin(&device)) return false;
    DrawChart(painter, chart, QRectF(QPointF(0, 0), QSizeF(size)), size);
    return painter.end();
}

}  // namespace

QString ExportFilters(bool withCsv, bool withXlsx) {
    QStringList filters;
    for (const FormatRow& row : Formats)
        if ((withCsv || row.format != ExportFormat::Csv) && (withXlsx || row.format != ExportFormat::Xlsx))
            filters << QString::fromUtf8(row.filter);
    return filters.join(QStringLiteral(";;"));
}

ExportFormat ExportFormatOf(QString& path, const QString& selectedFilter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatRow& row : Formats)
        if (suffix == QLatin1String(row.extension)) return row.format;
    for (const FormatRow& row : Formats)
        if (selectedFilter == QString::fromUtf8(row.filter)) {
            path += QLatin1Char('.') + QLatin1String(row.extension);
            return row.format;
        }
    path += QStringLiteral(".pdf");
    return ExportFormat::Pdf;
}

QByteArray ChartPdfBytes(QCustomPlot& chart, const QString& title, const PrepareDrawing& prepare) {
    const PreparedDrawing drawing = Prepare(chart, prepare);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // One page the size of the chart: a chart pixel is 1/96 inch.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("wing-loads"));
        pdf.setResolution(ChartDpi);
        pdf.setPageLayout(QPageLayout(
            QPageSize(QSizeF(drawing.size) * PointsPerPixel, QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF()));
        if (!DrawVectors(chart, pdf, drawing.size)) FailToDraw(QStringLiteral("документ PDF"));
    }
    return bytes;
}

QByteArray ChartSvgBytes(QCustomPlot& chart, const QString& title, const PrepareDrawing& prepare) {
    const PreparedDrawing drawing = Prepare(chart, prepare);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The generator completes the document when it goes.
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(ChartDpi);
        svg.setSize(drawing.size);
        svg.setViewBox(QRect(QPoint(0, 0), drawing.size));
        svg.setTitle(title);
        svg.setDescription(QStringLiteral("wing-loads"));
        if (!DrawVectors(chart, svg, drawing.size)) FailToDraw(QStringLiteral("рисунок SVG"));
    }
    return bytes;
}

QByteArray ChartPngBytes(QCustomPlot& chart, QSize pixels, const PrepareDrawing& prepare) {
    PreparedDrawing drawing = Prepare(chart, prepare);
    // A size of the user's: the chart keeps its laid-out width and the texts
    // their share of it; only its height follows the picture's proportions.
    double scale = 2.0;
    if (!pixels.isEmpty()) {
        scale = static_cast<double>(pixels.width()) / drawing.size.width();
        drawing.size.setHeight(std::max(1, static_cast<int>(std::lround(pixels.height() / scale))));
    }
    QImage image = chart.toPixmap(drawing.size.width(), drawing.size.height(), scale).toImage();
    if (image.isNull()) FailToDraw(QStringLiteral("рисунок PNG"));
    if (!pixels.isEmpty() && image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Printed at the screen's size: the picture's resolution is the scale's multiple of it.
    const int dotsPerMetre = static_cast<int>(std::lround(ChartDpi * scale / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) FailToDraw(QStringLiteral("рисунок PNG"));
    return bytes;
}

void SaveChartPdf(QCustomPlot& chart, const QString& path, const QString& title, const PrepareDrawing& prepare) {
    SaveFileBytes(path, ChartPdfBytes(chart, title, prepare));
}

void SaveChartSvg(QCustomPlot& chart, const QString& path, const QString& title, const PrepareDrawing& prepare) {
    SaveFileBytes(path, ChartSvgBytes(chart, title, prepare));
}

void SaveChartPng(QCustomPlot& chart, const QString& path, QSize pixels, const PrepareDrawing& prepare) {
    SaveFileBytes(path, ChartPngBytes(chart, pixels, prepare));
}

void SaveFileBytes(const QString& path, const QByteArray& bytes) {
    // A failure is worded as every failed write of the program is.
    WriteFileAtomically(QFile::encodeName(path).toStdString(),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ExportChart(QCustomPlot& chart, const QString& path, ExportFormat format, const QString& title,
                 const std::function<QByteArray()>& csv, const PrepareDrawing& prepare,
                 const std::function<QByteArray()>& xlsx) {
    switch (format) {
        case ExportFormat::Pdf:
            return SaveChartPdf(chart, path, title, prepare);
        case ExportFormat::Svg:
            return SaveChartSvg(chart, path, title, prepare);
        case ExportFormat::Png:
            return SaveChartPng(chart, path, QSize(), prepare);
        case ExportFormat::Csv:
            if (csv) return SaveFileBytes(path, csv());
            throw Failure(FailureKind::FileError, "Для этого графика нет таблицы чисел");
        case ExportFormat::Xlsx: {
            if (!xlsx) throw Failure(FailureKind::FileError, "Для этого графика нет таблицы чисел");
            QByteArray bytes;
            try {
                bytes = xlsx();
            } catch (const Failure& failure) {
                throw FailedWrite(failure, QFile::encodeName(path).toStdString());
            }
            return SaveFileBytes(path, bytes);
        }
    }
}

QString AskExportPath(QWidget* parent, const QString& folderKey, const QString& suggestedName,
                      const QString& filters, QString* selectedFilter) {
    const ChosenFiles chosen = AskForFiles(
        parent, {.objectName = "ExportDialog",
                 .caption = QStringLiteral("Сохранить"),
                 .folderKey = folderKey,
                 .filters = filters.split(QStringLiteral(";;")),
                 .mode = FileQuestion::Mode::Save,
                 .suggestedName = suggestedName,
                 .suffixOfFilter = [](const QString& filter) {
                     for (const FormatRow& row : Formats)
                         if (filter == QString::fromUtf8(row.filter)) return QString::fromLatin1(row.extension);
                     return QString();
                 }});
    if (chosen.paths.isEmpty()) return {};
    if (selectedFilter) *selectedFilter = chosen.filter;
    return chosen.paths.constFirst();
}

QString AskAndExportChart(QWidget* parent, QCustomPlot& chart, const QString& folderKey,
                          const QString& suggestedName, const QString& title,
                          const std::function<QByteArray()>& csv, const PrepareDrawing& prepare,
                          const std::function<QByteArray()>& xlsx) {
    QString selectedFilter;
    QString path = AskExportPath(parent, folderKey, suggestedName,
                                 ExportFilters(static_cast<bool>(csv), static_cast<bool>(xlsx)), &selectedFilter);
    if (path.isEmpty()) return {};
    const ExportFormat format = ExportFormatOf(path, selectedFilter);
    return RunAction([&] { ExportChart(chart, path, format, title, csv, prepare, xlsx); }) ? path : QString();
}
