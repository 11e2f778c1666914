#pragma once
// Printing on the default printer: the input-data report and the charts.
// Every function throws Failure when the job cannot be printed.

#include "model/diagram_table.h"

class QCustomPlot;

// A diagram window's chart alone, stretched into its print rectangle of one
// portrait page (left 10 %, right 5 %, top and bottom from the table).
void PrintDiagramChart(QCustomPlot& chart, const DiagramSpec& spec);

// The layout chart across one landscape page; sets the chart's height from
// the printable page first, as the layout print requires.
void PrintWingLayoutChart(QCustomPlot& chart);

// The input-data report lines as a text device prints them.
void PrintInputData(const WingModel& model);
