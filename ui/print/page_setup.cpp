// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/page_setup.h"

#include <QRect>

QPageLayout JobPageLayout(const PageSetup& page, QPageLayout::Orientation orientation) {
    const QMarginsF& m = page.unprintable;
    // A landscape page is the upright sheet turned a quarter clockwise: its
    // top edge was the sheet's left edge.
    const QMarginsF margins = orientation == QPageLayout::Landscape
                                  ? QMarginsF(m.bottom(), m.left(), m.top(), m.right())
                                  : m;
    return QPageLayout(page.paper, orientation, margins, QPageLayout::Millimeter, QMarginsF());
}

QSize PrintableAreaPixels(const PageSetup& page, QPageLayout::Orientation orientation) {
    return JobPageLayout(page, orientation).paintRectPixels(page.resolution).size();
}
