// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallQtTranslations(QCoreApplication& application, const QLocale& language) {
    auto* translator = new QTranslator(&application);
    // qt_<lang>.qm gathers qtbase_<lang>.qm and the other modules' files.
    if (!translator->load(language, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    if (QCoreApplication::installTranslator(translator)) return translator;
    delete translator;
    return nullptr;
}

QString StandardCloseCaption() {
    // Qt's catalogues keep the caption with its mnemonic in the context of
    // its GNOME theme; without a translation it stays "&Close". (Named, not
    // written in the call, so that the program's own catalogue leaves it to
    // Qt's.)
    static constexpr const char* Context = "QGnomeTheme";
    static constexpr const char* Caption = "&Close";
    return QCoreApplication::translate(Context, Caption);
}
