// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/charts/listing_font.h"

QFont ListingFont() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    font.setStretch(75);
    return font;
}
