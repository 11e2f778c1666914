// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/text_wrap.h"

namespace {

// How many characters of `text` fit, at least one; never the first half of a
// surrogate pair alone.
qsizetype CharactersThatFit(const QString& text, const QFontMetricsF& metrics, qreal width) {
    // One whole character at least: both halves of a pair when it comes first.
    const qsizetype first = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    qsizetype fit = first;
    while (fit < text.size() && metrics.horizontalAdvance(text.left(fit + 1)) <= width) ++fit;
    if (fit > first && fit < text.size() && text.at(fit - 1).isHighSurrogate()) --fit;
    return fit;
}

// The position of the last blank before which `text` fits and after some
// printed character, or -1 when there is none.
qsizetype LastFittingBreak(const QString& text, const QFontMetricsF& metrics, qreal width) {
    qsizetype best = -1;
    bool printed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u' ') {
            printed = true;
            continue;
        }
        if (!printed || text.at(i - 1) == u' ') continue;  // leading blanks, or within a run
        if (metrics.horizontalAdvance(text.left(i)) > width) break;
        best = i;
    }
    return best;
}

}  // namespace

QStringList WrapAtBlanks(const QString& line, const QFontMetricsF& metrics, qreal width) {
    QStringList pieces;
    QString rest = line;
    while (metrics.horizontalAdvance(rest) > width) {
        qsizetype cut = LastFittingBreak(rest, metrics, width);
        if (cut < 0) {
            // The first word alone is wider than the page.
            const qsizetype fit = CharactersThatFit(rest, metrics, width);
            if (fit >= rest.size()) break;
            pieces << rest.left(fit);
            rest = rest.mid(fit);
            continue;
        }
        pieces << rest.left(cut);
        while (cut < rest.size() && rest.at(cut) == u' ') ++cut;
        rest = rest.mid(cut);
        if (rest.isEmpty()) return pieces;  // only blanks were left over
    }
    pieces << rest;
    return pieces;
}
