#pragma once
// A chart written to a file: PDF and SVG as vector drawings, PNG at twice the
// screen resolution, or the chart's numbers as CSV. Every file is written
// whole or not at all (a temporary file beside the target, then renamed);
// a failure throws Failure with the file as its detail line.

#include <QByteArray>
#include <QString>
#include <functional>

class QCustomPlot;
class QWidget;

enum class ExportFormat { Pdf, Svg, Png, Csv };

// The save dialog's filters, PDF first; CSV only when there are numbers to write.
QString ExportFilters(bool withCsv);

// The format of a chosen path: by its extension, otherwise by the filter
// chosen in the dialog, whose extension is then appended to the path.
ExportFormat ExportFormatOf(QString& path, const QString& selectedFilter);

// The chart at its on-screen size. `title` goes into the document's
// information (PDF) or its title (SVG).
void SaveChartPdf(QCustomPlot& chart, const QString& path, const QString& title);
void SaveChartSvg(QCustomPlot& chart, const QString& path, const QString& title);
void SaveChartPng(QCustomPlot& chart, const QString& path);

// Any bytes, with the same whole-or-nothing write.
void SaveFileBytes(const QString& path, const QByteArray& bytes);

// Writes the chart or its CSV to `path` in `format`.
void ExportChart(QCustomPlot& chart, const QString& path, ExportFormat format, const QString& title,
                 const std::function<QByteArray()>& csv);

// "Сохранить…": asks for a file in the folder last used under `folderKey`
// (suggesting `suggestedName`), then exports through the one error path.
// Returns the path written, or an empty string when cancelled or failed.
QString AskAndExportChart(QWidget* parent, QCustomPlot& chart, const QString& folderKey,
                          const QString& suggestedName, const QString& title,
                          const std::function<QByteArray()>& csv);
