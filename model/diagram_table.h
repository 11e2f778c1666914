// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The twenty spanwise distributions that have a diagram window, load group by
// load group (aerodynamic, wing weight, tanks, components, resultants, axis
// moments, bending and twisting; within a group load, shear, moment), which
// is also the column order of the command-line program's CSV: the window's
// name, texts and chart settings, the menu button that opens it, and the
// distribution it plots and lists. The windows, the menu, the chart printing
// and the command-line listing all read this table. The few settings that
// set some windows apart from the others are columns of their own (`look`),
// so a window differs from another only by its row.

#include <array>
#include <cstdint>
#include <optional>

#include "model/diagram_id.h"
#include "model/text_language.h"
#include "model/wing_model.h"

// What only some diagram windows have. Every member starts as the common
// setting; a row names just the ones in which its window differs.
struct DiagramLook {
    const char* chartName = "Chart1";        // object name of the chart
    int listingWidth = 185;                  // pixels; the chart takes the rest of the width
    int titlePixels = 12;                    // font size of both title lines
    int footerPixels = 12;                   // font size of the footer "Z"
    const char* buildCaption = TEXT_NOOP("Tables", "Построить");  // text of the build button
    const char* initialListing = "";         // the listing's text before the first build
    // Colour 0xRRGGBB of the horizontal axis' minor ticks; none: the common pen.
    std::optional<std::uint32_t> minorTickRgb = std::nullopt;
    bool stairs = false;       // curve drawn as stairs, each step at its left point's level
    int topMarginPercent = 0;  // of the chart height, kept free above the title
};

struct Diagram {
    const char* window;     // object name of the diagram window, "TForm3"
    const char* caption;    // window caption
    const char* title1;     // first title line, with its leading blanks
    const char* title2;     // symbol and unit, the vertical axis caption
    const char* symbol;     // plain symbol, "QA"
    const char* label;      // listing label, "   QA   "
    DiagramId id;           // names the model field, DiagramId::AeroShear
    const Distribution& (*values)(const WingModel&);
    bool axisFromZero;      // vertical axis: min fixed at 0 (else automatic)
    int printTop;           // print margins in percent of the page height
    int printBottom;
    const char* menuButton;  // object name of the menu button
    const char* menuCaption;
    int menuColumn;          // 1..3
    int menuRow;             // 1..9
    DiagramLook look;
};

// Row i has the id whose RowOf is i.
extern const std::array<Diagram, DiagramCount> Diagrams;

const Diagram& DiagramOf(DiagramId id);

// The row of a window's object name ("TForm3"), or nullptr.
const Diagram* FindDiagram(const char* window);
