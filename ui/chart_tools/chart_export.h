// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chart written to a file: PDF and SVG as vector drawings (texts stay text,
// line widths scale as on paper), PNG at twice the screen resolution or at a
// size the user picks, or the chart's numbers as CSV or as an Excel workbook
// (.xlsx). Every file is written
// whole or not at all (a temporary file beside the target, then renamed); a
// failure throws Failure worded as every failed write of the program
// (output/write_failure.h): its text, then the file and the cause.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QCustomPlot;
class QWidget;

enum class ExportFormat { Pdf, Svg, Png, Csv, Xlsx };

// The save dialog's filters, PDF first; CSV only when there are numbers to
// write, the workbook only when there is one to write.
QString ExportFilters(bool withCsv, bool withXlsx = false);

// The format of a chosen path: by its extension, otherwise by the filter
// chosen in the dialog, whose extension is then appended to the path.
ExportFormat ExportFormatOf(QString& path, const QString& selectedFilter);

// How a window's chart is drawn into a file. `prepare` sets the chart up for
// the drawing (the full diagram instead of the zoomed one, the layout's key,
// no read-out); what it returns keeps that set-up until the drawing is done,
// and `size` is the size in chart pixels at which the chart is laid out.
// Without it the chart is drawn as it is, at its on-screen size.
struct PreparedDrawing {
    std::shared_ptr<void> scope;
    QSize size;
};
using PrepareDrawing = std::function<PreparedDrawing(QCustomPlot& chart)>;

// The drawings as bytes. `title` goes into the document information (PDF)
// or the title element (SVG). A PNG is `pixels` large; an empty size gives
// twice the laid-out size. Throws Failure when nothing can be drawn.
QByteArray ChartPdfBytes(QCustomPlot& chart, const QString& title, const PrepareDrawing& prepare = {});
QByteArray ChartSvgBytes(QCustomPlot& chart, const QString& title, const PrepareDrawing& prepare = {});
QByteArray ChartPngBytes(QCustomPlot& chart, QSize pixels = QSize(), const PrepareDrawing& prepare = {});

// The same drawings written to `path`.
void SaveChartPdf(QCustomPlot& chart, const QString& path, const QString& title,
                  const PrepareDrawing& prepare = {});
void SaveChartSvg(QCustomPlot& chart, const QString& path, const QString& title,
                  const PrepareDrawing& prepare = {});
void SaveChartPng(QCustomPlot& chart, const QString& path, QSize pixels = QSize(),
                  const PrepareDrawing& prepare = {});

// Any bytes, with the same whole-or-nothing write.
void SaveFileBytes(const QString& path, const QByteArray& bytes);

// Writes the chart, its CSV or its workbook's bytes to `path` in `format`.
void ExportChart(QCustomPlot& chart, const QString& path, ExportFormat format, const QString& title,
                 const std::function<QByteArray()>& csv, const PrepareDrawing& prepare = {},
                 const std::function<QByteArray()>& xlsx = {});

// "Сохранить…": asks for a file in the folder last used under `folderKey`
// (suggesting `suggestedName`), then exports through the one error path.
// Returns the path written, or an empty string when cancelled or failed.
QString AskAndExportChart(QWidget* parent, QCustomPlot& chart, const QString& folderKey,
                          const QString& suggestedName, const QString& title,
                          const std::function<QByteArray()>& csv, const PrepareDrawing& prepare = {},
                          const std::function<QByteArray()>& xlsx = {});

// Asks for a file name in the folder last used under `folderKey`, offering
// `filters`; the dialog's object name is "ExportDialog". Returns the chosen
// path and the filter chosen, or an empty path when cancelled.
QString AskExportPath(QWidget* parent, const QString& folderKey, const QString& suggestedName,
                      const QString& filters, QString* selectedFilter);
