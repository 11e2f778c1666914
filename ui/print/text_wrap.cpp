// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/text_wrap.h"

#include <algorithm>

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

QStringList WrapAtMost(const QString& line, const QFontMetricsF& metrics, qreal width, int maxLines) {
    QStringList pieces = WrapAtBlanks(line, metrics, width);
    maxLines = std::max(maxLines, 1);
    if (pieces.size() <= maxLines) return pieces;
    pieces.resize(maxLines - 1);
    // Where the pieces kept end in the line: each is a part of it, in order.
    qsizetype end = 0;
    for (const QString& piece : pieces) {
        const qsizetype at = line.indexOf(piece, end);
        end = (at < 0 ? end : at) + piece.size();
    }
    // The blanks at the break are dropped, unless nothing else is left.
    qsizetype text = end;
    while (text < line.size() && line.at(text) == u' ') ++text;
    if (text < line.size()) end = text;
    // "…" and the end of the rest, whole characters, at least one.
    const QString mark(QChar(0x2026));
    qsizetype from = line.size();
    for (;;) {
        qsizetype next = from - 1;
        if (next > end && line.at(next).isLowSurrogate() && line.at(next - 1).isHighSurrogate()) --next;
        if (next < end) break;
        if (from < line.size() && metrics.horizontalAdvance(mark + line.mid(next)) > width) break;
        from = next;
    }
    pieces << mark + line.mid(from);
    return pieces;
}
