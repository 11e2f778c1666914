// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/xlsx_library.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>

#include "model/failure.h"
#include "model/text_language.h"

namespace {

// The library's file name with its interface version (its soname), as the
// build found it.
constexpr const char* LibraryFileOfBuild = WINGLOADS_XLSXWRITER_SONAME;

struct Loaded {
    std::mutex mutex;
    std::string file;  // empty: the library's own
    std::unique_ptr<XlsxLibrary> library;
};

Loaded& State() {
    static Loaded state;
    return state;
}

std::unique_ptr<XlsxLibrary> Load(const std::string& file) {
    const auto failure = [&file](const char* what, const char* name) {
        const char* reason = dlerror();
        return Failure(FailureKind::FileError,
                       FormatText(Translate("Workbook", "Книга Excel не записана: не удалось загрузить %1 "
                                                        "библиотеки libxlsxwriter (%2)"),
                                  {std::string(what) + name, reason ? reason : file.c_str()}));
    };
    // Never unloaded: the handle stays open until the process ends.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw failure(Translate("Workbook", "файл"), "");
    auto xlsx = std::make_unique<XlsxLibrary>();
#define WINGLOADS_XLSX_RESOLVE(name)                                               \
    xlsx->name = reinterpret_cast<decltype(xlsx->name)>(dlsym(handle, #name));     \
    if (!xlsx->name) throw failure(Translate("Workbook", "функцию "), #name);
    WINGLOADS_XLSX_FUNCTIONS(WINGLOADS_XLSX_RESOLVE)
#undef WINGLOADS_XLSX_RESOLVE
    return xlsx;
}

}  // namespace

const XlsxLibrary& Xlsx() {
    Loaded& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.library) state.library = Load(state.file.empty() ? LibraryFileOfBuild : state.file);
    return *state.library;
}

void SetXlsxLibraryFileForTests(const std::string& fileName) {
    Loaded& state = State();
    std::lock_guard lock(state.mutex);
    state.file = fileName;
    state.library.reset();
}
