// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/diagram_tooltip.h"

#include <QLatin1Char>
#include <QLocale>

#include "model/diagram_names.h"
#include "output/station_table.h"
#include "output/units.h"

QString DiagramToolTip(const Diagram& diagram) {
    const DiagramName* name = FindDiagramName(diagram.symbol);
    if (!name) return {};
    const bool russian = QLocale().language() == QLocale::Russian;
    const QString symbol = QString::fromUtf8(diagram.symbol);
    // The English tonne-force unit: "tf", "tf/m", "tf·m".
    const QString unit = russian ? QString::fromUtf8(name->unit)
                                 : QString::fromUtf8(name->unit)
                                       .replace(QStringLiteral("Т"), QStringLiteral("tf"))
                                       .replace(QStringLiteral("м"), QStringLiteral("m"))
                                       .replace(QLatin1Char('*'), QStringLiteral("·"));
    const QString si = QString::fromStdString(UnitText(name->unit, UnitSystem::SI));
    if (russian)
        return QStringLiteral("<b>%1</b> — %2<br>%3<br>Знак: %4<br>Единица: %5")
            .arg(symbol, QString::fromUtf8(name->nameRu), QString::fromUtf8(name->symbolRu),
                 QString::fromUtf8(name->signRu), unit);
    return QStringLiteral("<b>%1</b> — %2<br>%3<br>Sign: %4<br>Unit: %5 (in SI %6; 1 tf = 9.80665 kN)")
        .arg(symbol, QString::fromUtf8(name->nameEn), QString::fromUtf8(name->symbolEn),
             QString::fromUtf8(name->signEn), unit, si);
}
