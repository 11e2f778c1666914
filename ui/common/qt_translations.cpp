// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication& application, const QLocale& language) {
    auto* translator = new QTranslator(&application);
    // qt_<lang>.qm gathers qtbase_<lang>.qm and the other modules' files.
    if (!translator->load(language, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
