// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/report_file_dialog.h"

#include <QCoreApplication>

#include "ui/common/file_dialog.h"

QString ChooseReportFile(QWidget* parent) {
    return AskForFile(parent, {.objectName = "ReportFileDialog",
                               .caption = QCoreApplication::translate("ReportFileDialog", "Сохранить отчёт"),
                               .folderKey = QStringLiteral("report"),
                               .filters = {QCoreApplication::translate("ReportFileDialog", "Документ PDF (*.pdf)")},
                               .mode = FileQuestion::Mode::Save,
                               .suggestedName =
                                   QCoreApplication::translate("ReportFileDialog", "Расчет нагрузок крыла.pdf"),
                               .suffix = QStringLiteral("pdf")});
}
