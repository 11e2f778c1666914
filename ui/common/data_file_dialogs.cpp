// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/data_file_dialogs.h"

#include <QFileInfo>

#include "ui/common/data_file_in_use.h"
#include "ui/common/file_dialog.h"

namespace {

const QString FolderKind = QStringLiteral("data");
const QStringList Filters = {QStringLiteral("Файлы данных (*.txt)"), QStringLiteral("Все файлы (*)")};

}  // namespace

QString ChooseDataFileToOpen(QWidget* parent) {
    return AskForFile(parent, {.objectName = "OpenDataFileDialog",
                               .caption = QStringLiteral("Открыть файл данных"),
                               .folderKey = FolderKind,
                               .filters = Filters,
                               .mode = FileQuestion::Mode::OpenOne});
}

QString ChooseDataFileToSave(QWidget* parent) {
    // The name of the file in use, if any, as the one offered.
    const QString inUse = DataFileInUse::Instance().path();
    return AskForFile(parent, {.objectName = "SaveDataFileDialog",
                               .caption = QStringLiteral("Сохранить исходные данные"),
                               .folderKey = FolderKind,
                               .filters = Filters,
                               .mode = FileQuestion::Mode::Save,
                               .suggestedName = inUse.isEmpty() ? QStringLiteral("Исходные данные.txt")
                                                                : QFileInfo(inUse).fileName(),
                               .suffix = QStringLiteral("txt")});
}
