// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/report_file_dialog.h"

#include "ui/common/file_dialog.h"

QString ChooseReportFile(QWidget* parent) {
    return AskForFile(parent, {.objectName = "ReportFileDialog",
                               .caption = QStringLiteral("Сохранить отчёт"),
                               .folderKey = QStringLiteral("report"),
                               .filters = {QStringLiteral("Документ PDF (*.pdf)")},
                               .mode = FileQuestion::Mode::Save,
                               .suggestedName = QStringLiteral("Расчет нагрузок крыла.pdf"),
                               .suffix = QStringLiteral("pdf")});
}
