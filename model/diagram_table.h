#pragma once
// The twenty spanwise distributions that have a diagram window, load group by
// load group (aerodynamic, wing weight, tanks, components, resultants, axis
// moments, bending and twisting; within a group load, shear, moment), which
// is also the column order of the command-line program's CSV: the window's
// name, texts and chart settings, the menu button
// that opens it, and the distribution it plots and lists. The windows, the
// menu, the chart printing and the command-line listing all read this table;
// the window-specific chart settings that only one or two windows have are
// looked up by window name where they are applied.

#include <array>

#include "model/wing_model.h"

struct Diagram {
    const char* window;     // object name of the diagram window, "TForm3"
    const char* caption;    // window caption
    const char* title1;     // first title line, with its leading blanks
    const char* title2;     // symbol and unit, the vertical axis caption
    const char* symbol;     // plain symbol, "QA"
    const char* label;      // listing label, "   QA   "
    const char* field;      // model field name, "AeroShear"
    const Distribution& (*values)(const WingModel&);
    bool axisFromZero;      // vertical axis: min fixed at 0 (else automatic)
    int printTop;           // print margins in percent of the page height
    int printBottom;
    const char* menuButton;  // object name of the menu button
    const char* menuCaption;
    int menuColumn;          // 1..3
    int menuRow;             // 1..9
};

inline constexpr int DiagramCount = 20;
extern const std::array<Diagram, DiagramCount> Diagrams;

// The row of a window, or nullptr.
const Diagram* FindDiagram(const char* window);
