// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/remembered_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QSettings Settings() { return QSettings(QStringLiteral("wing-loads"), QStringLiteral("wingloads")); }

QString Key(const QString& kind) { return QStringLiteral("folders/") + kind; }

}  // namespace

QString RememberedFolder(const QString& kind) {
    const QString folder = Settings().value(Key(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
    Settings().setValue(Key(kind), QFileInfo(chosenFile).absolutePath());
}
