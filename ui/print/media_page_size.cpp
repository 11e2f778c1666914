#include "ui/print/media_page_size.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

namespace {

// class_name_WxHunit: "iso_a5_148x210mm", "na_legal_8.5x14in", "custom_card_100x150mm".
std::optional<QPageSize> FromPwgName(const QString& name) {
    static const QRegularExpression pwg(
        QStringLiteral("^[a-z]+_[a-z0-9._-]+_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
    const QRegularExpressionMatch match = pwg.match(name);
    if (!match.hasMatch()) return std::nullopt;
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    if (size.isEmpty()) return std::nullopt;
    const QPageSize::Unit unit =
        match.captured(3) == QStringLiteral("mm") ? QPageSize::Millimeter : QPageSize::Inch;
    // A standard size within a few points gets its standard name (A4, Letter).
    return QPageSize(size, unit, QString(), QPageSize::FuzzyMatch);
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

std::optional<QPageSize> MediaPageSize(const QString& media) {
    for (const QString& part : media.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        if (auto paper = FromPwgName(name.toLower())) return paper;
        if (auto paper = FromShortName(name)) return paper;
    }
    return std::nullopt;
}
