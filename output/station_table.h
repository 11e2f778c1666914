#pragma once
// The stations of a diagram as a table of text for a spreadsheet or a script:
// a header with names and units ("k;Z;Z, м;QA, Т"), then one row per station
// with its number k, its relative coordinate Z, Z in metres (Z × Span / 2)
// and the values. Numbers are written with a point and 17 significant
// digits, so that every double reads back exactly.

#include <span>
#include <string>
#include <vector>

#include "model/diagram_table.h"

// The unit of a diagram: the text after the comma of its second title line
// ("QA,Т" gives "Т", "-МG, Т*м" gives "Т*м").
std::string DiagramUnit(const Diagram& diagram);

struct StationColumn {
    std::string name;                // "QA", "-QK"
    std::string unit;                // "Т"
    std::span<const double> values;  // one per station, root first
};

// The header and one row per station of `z`; a column shorter than `z`
// leaves its cells empty. `separator` is ';' for a CSV file and '\t' for the
// clipboard; every line ends in "\n".
std::string StationTable(std::span<const double> z, double span,
                         const std::vector<StationColumn>& columns, char separator);

// A number as the table writes it: the shortest text with 17 significant
// digits, a point as decimal separator.
std::string TableNumber(double x);
