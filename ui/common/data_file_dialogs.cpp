#include "ui/common/data_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/common/data_file_in_use.h"
#include "ui/common/remembered_folder.h"

namespace {

const QString FolderKind = QStringLiteral("data");
const QStringList Filters = {QStringLiteral("Файлы данных (*.txt)"), QStringLiteral("Все файлы (*)")};

QString Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().constFirst();
    RememberFolder(FolderKind, file);
    return file;
}

}  // namespace

QString ChooseDataFileToOpen(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Открыть файл данных"), RememberedFolder(FolderKind));
    dialog.setObjectName(QStringLiteral("OpenDataFileDialog"));
    dialog.setNameFilters(Filters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

QString ChooseDataFileToSave(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить исходные данные"), RememberedFolder(FolderKind));
    dialog.setObjectName(QStringLiteral("SaveDataFileDialog"));
    dialog.setNameFilters(Filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The name of the file in use, if any, as the one offered.
    const QString inUse = DataFileInUse::Instance().path();
    dialog.selectFile(inUse.isEmpty() ? QStringLiteral("Исходные данные.txt") : QFileInfo(inUse).fileName());
    return Run(dialog);
}
