// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/cups_library.h"

#include <QLibrary>
#include <memory>

#include "model/failure.h"

namespace {

QString& LibraryFile() {
    static QString file;
    return file;
}

std::unique_ptr<CupsLibrary>& Loaded() {
    static std::unique_ptr<CupsLibrary> cups;
    return cups;
}

std::unique_ptr<CupsLibrary> Load() {
    // Version 2 is the library's interface since CUPS 1.2: libcups.so.2.
    QLibrary library;
    if (LibraryFile().isEmpty())
        library.setFileNameAndVersion(QStringLiteral("cups"), 2);
    else
        library.setFileName(LibraryFile());
    const auto failure = [&library](const QString& what) {
        return Failure(FailureKind::PrintingError, QStringLiteral("Служба печати недоступна: не удалось загрузить %1 "
                                      "библиотеки печати CUPS (%2)")
                           .arg(what, library.errorString())
                           .toStdString());
    };
    if (!library.load()) throw failure(QStringLiteral("файл"));
    auto cups = std::make_unique<CupsLibrary>();
#define WINGLOADS_CUPS_RESOLVE(name)                                                  \
    cups->name = reinterpret_cast<decltype(cups->name)>(library.resolve(#name));      \
    if (!cups->name) throw failure(QStringLiteral("функцию %1").arg(QLatin1String(#name)));
    WINGLOADS_CUPS_FUNCTIONS(WINGLOADS_CUPS_RESOLVE)
#undef WINGLOADS_CUPS_RESOLVE
    // The QLibrary object goes, the library stays loaded until the process ends.
    return cups;
}

}  // namespace

const CupsLibrary& Cups() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

void SetCupsLibraryFileForTests(const QString& fileName) {
    LibraryFile() = fileName;
    Loaded().reset();
}
