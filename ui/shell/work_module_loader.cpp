// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/work_module_loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include "model/failure.h"

namespace {

QString& FileForTests() {
    static QString file;
    return file;
}

const WorkModule*& Loaded() {
    static const WorkModule* module = nullptr;
    return module;
}

// The module beside the program (the build), else in the program's library
// folder (installed), both found from the program's own file.
QString ModuleFile() {
    if (!FileForTests().isEmpty()) return FileForTests();
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    const QString name = QStringLiteral(WINGLOADS_WORK_MODULE_NAME);
    const QString beside = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(beside)) return beside;
    return folder + QStringLiteral("/" WINGLOADS_WORK_MODULE_FROM_PROGRAM "/") + name;
}

const WorkModule* Load() {
    QLibrary library(ModuleFile());
    // Every call the module makes is resolved as it loads: a module that
    // does not fit the program is refused here, not when a window first
    // calls into it.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto failure = [&library](const QString& what) {
        return Failure(FailureKind::FileError,
                       QCoreApplication::translate("WorkModule", "Не удалось загрузить %1 окон расчета %2 (%3)")
                           .arg(what, library.fileName(), library.errorString())
                           .toStdString());
    };
    if (!library.load()) throw failure(QCoreApplication::translate("WorkModule", "модуль"));
    using Entry = const WorkModule* (*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(WINGLOADS_WORK_MODULE_ENTRY));
    if (!entry) throw failure(QCoreApplication::translate("WorkModule", "точку входа модуля"));
    // The QLibrary object goes, the module stays loaded until the process ends.
    return entry();
}

}  // namespace

const WorkModule& LoadedWorkModule() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

std::unique_ptr<WorkWindows> LoadedWorkWindows(WingModel& model, QWidget& startWindow) {
    return LoadedWorkModule().makeWorkWindows(model, startWindow);
}

void SetWorkModuleFileForTests(const QString& file) {
    FileForTests() = file;
    Loaded() = nullptr;
}
