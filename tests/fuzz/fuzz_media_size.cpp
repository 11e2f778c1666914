// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the paper a print queue's media name stands for
// (MediaPageSize). The input is the media name in UTF-8.
//
// A name either gives no size, or a valid upright paper whose sides are those
// some printer has (5 mm to 20 m), or it is refused with a printing failure
// that names the queue; nothing else is thrown.

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

#include "model/failure.h"
#include "tests/fuzz/fuzz_checks.h"
#include "ui/print/media_page_size.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString media = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString printer = QStringLiteral("очередь-fuzz");
    std::optional<QPageSize> paper;
    try {
        paper = MediaPageSize(media, printer);
    } catch (const Failure& e) {
        FUZZ_CHECK(e.kind() == FailureKind::PrintingError, "a refusal of another kind: " + std::string(e.what()));
        FUZZ_CHECK(QString::fromUtf8(e.what()).contains(QStringLiteral("«очередь-fuzz»")),
                   "a refusal that does not name the queue: " + std::string(e.what()));
        return 0;
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, "an exception other than a Failure: " + std::string(e.what()));
    }
    if (!paper) return 0;
    FUZZ_CHECK(paper->isValid(), "an invalid paper for \"" + Printable(media.toStdString()) + "\"");
    const QSizeF mm = paper->size(QPageSize::Millimeter);
    const std::string detail = "\"" + Printable(media.toStdString()) + "\" gives " + std::to_string(mm.width()) +
                               " x " + std::to_string(mm.height()) + " mm";
    FUZZ_CHECK(std::isfinite(mm.width()) && std::isfinite(mm.height()), detail);
    FUZZ_CHECK(mm.width() <= mm.height() + 0.01, "not upright: " + detail);
    // Qt keeps a custom size in whole points: a side may be a little off.
    FUZZ_CHECK(mm.width() >= 5 - 0.36 && mm.height() <= 20000 + 0.36, "no printer has " + detail);
    return 0;
}
