// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper of the default printer and the page layout a job gets on it.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>

// The paper of the default printer as its jobs use it.
struct PageSetup {
    QPageSize paper = QPageSize(QPageSize::A4);  // described upright
    QMarginsF unprintable;                       // mm, upright: the printer's hardware margins
    int resolution = 600;                        // the printer's dots per inch
    QPageLayout::Orientation orientation = QPageLayout::Portrait;  // the printer's own setting
};

// The page layout of a job on this paper in the given orientation: the
// unprintable margins turned with the page.
QPageLayout JobPageLayout(const PageSetup& page, QPageLayout::Orientation orientation);

// Width and height of the printable area in the printer's device pixels.
QSize PrintableAreaPixels(const PageSetup& page, QPageLayout::Orientation orientation);
