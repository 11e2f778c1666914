// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the buttons of file dialogs and message boxes, "…already
// exists. Do you want to replace it?", the edit fields' context menu) in the
// program's language, from the translations Qt installs with the system.

#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

// Installs Qt's translations for `language` into `application` (they live
// as long as it does, or until removed); the translator installed, or null
// when the system has none for it. English needs none: it is Qt's own
// language.
QTranslator* InstallQtTranslations(QCoreApplication& application, const QLocale& language);

// The toolkit's standard caption of a close button, "&Close", as Qt's own
// translation installed above words it ("&Закрыть" in Russian).
QString StandardCloseCaption();
