// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wing layout drawing: the planform with its characteristic lines, tanks,
// spar axes, components and the reference axis, as the layout window shows it
// and the print and the report draw it. A chart of its own, so that the
// report draws the layout from the model without building a window.
//
// The series are numbered as the window's (Series1..Series23, 21 being the
// reference-axis arrow); the table below gives each its part of the layout
// and its look.

#include <QMargins>
#include <QSize>
#include <array>
#include <span>

#include "ui/charts/chart.h"

struct WingModel;
struct WingLayout;

// One line of the layout's key, in the key's order: the series whose look
// the sample takes (21: the arrow) and what it stands for.
struct LayoutKeyLine {
    int series;
    const char* text;
};
// The key's lines; the series they name are those of WingLayoutChart.
std::span<const LayoutKeyLine> LayoutKeyLines();

class WingLayoutChart : public Chart {
public:
    // The drawing's size in the window at its first showing; the report draws
    // it at this width.
    static constexpr QSize FirstSize{793, 441};
    // Below this the drawing's lines run into each other.
    static constexpr QSize SmallestSize{400, 200};

    explicit WingLayoutChart(QWidget* parent = nullptr);

    // Fills the 23 series with the layout computed from the model and fits
    // the vertical axis; throws Failure on a floating-point fault, the series
    // keeping what was computed before it. Does not redraw the screen.
    void Build(const WingModel& model);

    // Series1..Series20, Series22, Series23 (number 1..23; nullptr for 21).
    QCPCurve* series(int number) const;
    // Series21, the reference-axis arrow; hidden until a build draws it.
    QCPItemLine* arrow() const { return arrow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const WingLayout& layout);
    void FitVerticalAxis();

    std::array<QCPCurve*, 24> series_{};  // index = series number; 0 and 21 unused
    QCPItemLine* arrow_ = nullptr;
    QCPItemText* axisCaption_ = nullptr;  // Label1, "Zусл"
};
