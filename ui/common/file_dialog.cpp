// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/file_dialog.h"

#include <QFileDialog>

#include "ui/common/remembered_folder.h"

ChosenFiles AskForFiles(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, question.caption, RememberedFolder(question.folderKey));
    dialog.setObjectName(QString::fromLatin1(question.objectName));
    dialog.setNameFilters(question.filters);
    switch (question.mode) {
        case FileQuestion::Mode::OpenOne:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case FileQuestion::Mode::OpenMany:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFiles);
            break;
        case FileQuestion::Mode::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            break;
    }
    if (!question.suggestedName.isEmpty()) dialog.selectFile(question.suggestedName);
    if (question.suffixOfFilter) {
        // A name typed without an extension gets that of the chosen filter
        // before the dialog asks whether to replace an existing file.
        dialog.setDefaultSuffix(question.suffixOfFilter(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            dialog.setDefaultSuffix(question.suffixOfFilter(filter));
        });
    } else if (!question.suffix.isEmpty()) {
        dialog.setDefaultSuffix(question.suffix);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    ChosenFiles chosen{dialog.selectedFiles(), dialog.selectedNameFilter()};
    RememberFolder(question.folderKey, chosen.paths.constFirst());
    return chosen;
}

QString AskForFile(QWidget* parent, const FileQuestion& question) {
    const ChosenFiles chosen = AskForFiles(parent, question);
    return chosen.paths.isEmpty() ? QString() : chosen.paths.constFirst();
}
