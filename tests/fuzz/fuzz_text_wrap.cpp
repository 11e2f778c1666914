// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: breaking a line of text into pieces no wider than a page
// (WrapAtBlanks) and the same in a bounded number of lines (WrapAtMost), in
// the application's font under the offscreen platform. The first byte gives
// the width (0 to 510 pixels), the second the most lines (1 to 8), the rest
// is the line in UTF-8.
//
// Every piece fits the width, or is a single character that nothing can make
// fit; no surrogate pair is split; the pieces in order, with only blanks
// between them, are the line. Bounded, the pieces are at most that many: the
// first ones as WrapAtBlanks gives them, the last "…" and an end of the line.

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_checks.h"
#include "ui/print/text_wrap.h"

namespace {

QGuiApplication& Application() {
    static int argc = 1;
    static char name[] = "fuzz_text_wrap";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

std::string Utf8(const QString& s) { return Printable(s.toStdString()); }

bool OneCharacter(const QString& s) {
    return s.size() == 1 || (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate());
}

bool HasLoneSurrogate(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate()) {
            if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate()) return true;
            ++i;
        } else if (s.at(i).isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

void CheckPiece(const QString& piece, const QFontMetricsF& metrics, qreal width, const QString& line) {
    FUZZ_CHECK(!HasLoneSurrogate(piece), "a split surrogate pair in \"" + Utf8(piece) + "\" of \"" + Utf8(line) + "\"");
    FUZZ_CHECK(metrics.horizontalAdvance(piece) <= width || OneCharacter(piece),
               "\"" + Utf8(piece) + "\" is wider than " + std::to_string(width));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Application();
    const qreal width = 2.0 * data[0];
    const int maxLines = 1 + data[1] % 8;
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));
    const QFontMetricsF metrics(QGuiApplication::font());

    const QStringList pieces = WrapAtBlanks(line, metrics, width);
    FUZZ_CHECK(!pieces.isEmpty(), "no piece");
    qsizetype at = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString& piece = pieces[i];
        CheckPiece(piece, metrics, width, line);
        if (i > 0) {
            FUZZ_CHECK(!piece.isEmpty(), "an empty piece after the first");
            // The blanks at a break are dropped.
            if (line.mid(at, piece.size()) != piece)
                while (at < line.size() && line.at(at) == u' ') ++at;
        }
        FUZZ_CHECK(line.mid(at, piece.size()) == piece, "piece " + std::to_string(i) + " is not the line's next text");
        at += piece.size();
    }
    for (; at < line.size(); ++at) FUZZ_CHECK(line.at(at) == u' ', "text after the last piece");

    const QStringList bounded = WrapAtMost(line, metrics, width, maxLines);
    FUZZ_CHECK(!bounded.isEmpty() && bounded.size() <= maxLines, "bounded to " + std::to_string(bounded.size()));
    if (pieces.size() <= maxLines) {
        FUZZ_CHECK(bounded == pieces, "a line within its bound is wrapped otherwise");
        return 0;
    }
    FUZZ_CHECK(bounded.mid(0, maxLines - 1) == pieces.mid(0, maxLines - 1), "the first pieces differ");
    const QString& last = bounded.last();
    FUZZ_CHECK(last.size() >= 2 && last.at(0) == QChar(0x2026) && line.endsWith(last.mid(1)),
               "the last piece \"" + Utf8(last) + "\" is not \"…\" and the line's end");
    FUZZ_CHECK(!HasLoneSurrogate(last), "a split surrogate pair in the last piece");
    FUZZ_CHECK(metrics.horizontalAdvance(last) <= width || OneCharacter(last.mid(1)),
               "the last piece is wider than " + std::to_string(width));
    return 0;
}
