// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key of the wing layout: a sample of every kind of line, marker and arrow
// of the layout chart with what it stands for, under the heading
// "Обозначения:", drawn inside the chart as a row of its own under the
// drawing. A printed or exported layout carries it, so that the picture can
// be read without the window's legend texts. The samples are taken from the
// chart's own series (found by their names, Series1 to Series23), so the key
// always shows the colours and line styles that the drawing uses.

class QCustomPlot;
class QCPLayoutGrid;

// Adds the key as the chart's bottom row, in as many columns as the chart's
// present width holds; returns it, or nullptr when the chart has none of the
// layout's series.
QCPLayoutGrid* AddLayoutKey(QCustomPlot& chart);

// Takes a key added by AddLayoutKey out of the chart again (nullptr: nothing).
void RemoveLayoutKey(QCustomPlot& chart, QCPLayoutGrid* key);

// The key for the length of a scope, e.g. one print or one export: the chart
// is drawn with it, and afterwards the chart is laid out as before.
class ScopedLayoutKey {
public:
    explicit ScopedLayoutKey(QCustomPlot& chart);
    ~ScopedLayoutKey();
    ScopedLayoutKey(const ScopedLayoutKey&) = delete;
    ScopedLayoutKey& operator=(const ScopedLayoutKey&) = delete;

    // The key's height in chart pixels, 0 without a key: drawn that much
    // higher, the chart keeps its drawing at the height it had.
    int height() const;

private:
    QCustomPlot& chart_;
    QCPLayoutGrid* key_;
};
