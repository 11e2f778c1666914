// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/remembered_folder.h"

#include <QDir>
#include <QFileInfo>

#include "ui/common/program_settings.h"

namespace {

QString Key(const QString& kind) { return QStringLiteral("folders/") + kind; }

}  // namespace

QString RememberedFolder(const QString& kind) {
    const QString folder = ProgramSettings().value(Key(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

void RememberFolder(const QString& kind, const QString& chosenFile) {
    ProgramSettings().setValue(Key(kind), QFileInfo(chosenFile).absolutePath());
}
