// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/media_page_size.h"

#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <algorithm>

#include "model/failure.h"

namespace {

// The sides of paper that some printer takes, in millimetres: from a small
// label to a long sheet from a roll. A named size outside them is a mistake
// in the queue's settings, not a paper to compose pages for.
constexpr double SmallestSideMm = 5;
constexpr double LargestSideMm = 20000;

// class_name_WxHunit: "iso_a5_148x210mm", "na_legal_8.5x14in", "custom_card_100x150mm".
std::optional<QPageSize> FromPwgName(const QString& name, const QString& media, const QString& printer) {
    static const QRegularExpression pwg(
        QStringLiteral("^[a-z]+_[a-z0-9._-]+_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
    const QRegularExpressionMatch match = pwg.match(name);
    if (!match.hasMatch()) return std::nullopt;
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    if (size.isEmpty()) return std::nullopt;
    const QPageSize::Unit unit =
        match.captured(3) == QStringLiteral("mm") ? QPageSize::Millimeter : QPageSize::Inch;
    const double toMm = unit == QPageSize::Millimeter ? 1 : 25.4;
    const double shorter = std::min(size.width(), size.height()) * toMm;
    const double longer = std::max(size.width(), size.height()) * toMm;
    // A standard size within a few points gets its standard name (A4, Letter).
    const QPageSize paper(size, unit, QString(), QPageSize::FuzzyMatch);
    if (!(shorter >= SmallestSideMm && longer <= LargestSideMm) || !paper.isValid())
        throw Failure(FailureKind::PrintingError,
                      QStringLiteral("Принтер «%1» задаёт бумагу «%2», размера которой не бывает "
                                     "(стороны от %3 до %4 мм). Выберите другую бумагу в настройках принтера.")
                          .arg(printer, media)
                          .arg(SmallestSideMm)
                          .arg(LargestSideMm)
                          .toStdString());
    return paper;
}

// The short names are the PPD keys that Qt knows its standard sizes by.
std::optional<QPageSize> FromShortName(const QString& name) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        if (pageId != QPageSize::Custom && QPageSize::key(pageId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QPageSize> MediaPageSize(const QString& media, const QString& printer) {
    for (const QString& part : media.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (auto paper = FromPwgName(name.toLower(), name, printer)) return paper;
        if (auto paper = FromShortName(name)) return paper;
    }
    return std::nullopt;
}
