#include "ui/common/report_file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "ui/common/remembered_folder.h"

namespace {
const QString FolderKind = QStringLiteral("report");
}  // namespace

QString ChooseReportFile(QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить отчёт"), RememberedFolder(FolderKind),
                       QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ReportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QStringLiteral("Расчет нагрузок крыла.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString file = dialog.selectedFiles().constFirst();
    RememberFolder(FolderKind, file);
    return file;
}
