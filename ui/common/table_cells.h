// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cells of the windows' tables: items the user reads but does not edit, and
// numbers in their shortest exact form.

#include <QLocale>
#include <QString>
#include <QTableWidgetItem>

inline QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The shortest text that reads back to the same double, with a point.
inline QString Plain(double x) { return QLocale::c().toString(x, 'g', QLocale::FloatingPointShortest); }
