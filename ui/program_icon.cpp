#include "ui/program_icon.h"

#include <QDir>

QIcon ProgramIcon() {
    Q_INIT_RESOURCE(program_icon);
    QIcon icon;
    const QDir renderings(QStringLiteral(":/icons"));
    for (const QString& name : renderings.entryList(QDir::Files)) icon.addFile(renderings.filePath(name));
    return icon;
}
