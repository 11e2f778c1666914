// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the charts on the default printer.
// Every function throws Failure when the job cannot be printed.

#include <QMargins>

#include "model/diagram_table.h"

class QCustomPlot;

// A diagram window's chart alone, stretched into its print rectangle of one
// portrait page (left 10 %, right 5 %, top and bottom from the table).
void PrintDiagramChart(QCustomPlot& chart, const Diagram& diagram);

// The layout chart across one landscape page, its key under the drawing;
// sets the chart's height from the printable page first, as the layout print
// requires.
void PrintWingLayoutChart(QCustomPlot& chart);

// The layout chart's on-screen height for a printable page PH device pixels
// high and PW wide and a chart W screen pixels wide: ((PH × 0.3) × W) / PW,
// the nearest integer, an exact half to the even neighbour.
int LayoutChartHeight(int pageHeight, int pageWidth, int chartWidth);

// The print margins of the last print of a chart, in percent: left and right
// of the printable width, top and bottom of the printable height. Each print
// records them on the chart and hands them to its page; they stay on the
// chart afterwards, so that the last print can be told.
void SetPrintMargins(QCustomPlot& chart, const QMargins& percent);
QMargins PrintMargins(const QCustomPlot& chart);
