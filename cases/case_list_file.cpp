#include "cases/case_list_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "output/atomic_file.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "model/failure.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MaxListBytes = 1 << 20;

fs::path AbsoluteNormal(const fs::path& p) { return fs::absolute(p).lexically_normal(); }

fs::path ListFolder(const std::string& listPath) { return AbsoluteNormal(listPath).parent_path(); }

std::string ReadListText(const std::string& listPath) {
    const std::string place = "Список случаев «" + listPath + "»";
    auto fail = [&](const Failure& failure) { throw failure.WithDetail(place); };
    std::error_code error;
    const fs::file_status status = fs::status(listPath, error);
    if (!fs::exists(status)) {
        if (error == std::errc::permission_denied) fail(Failure(FailureKind::FileAccessDenied));
        if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
            fail(Failure(FailureKind::FileError, error.message()));
        fail(Failure(FailureKind::FileNotFound));
    }
    // A FIFO or a device would block the reading or never end.
    if (!fs::is_regular_file(status)) fail(Failure(FailureKind::FileError, "Не обычный файл"));
    if (fs::file_size(listPath, error) > MaxListBytes)
        fail(Failure(FailureKind::FileError, "Файл больше 1 МБ: это не список случаев"));
    std::ifstream in(listPath, std::ios::binary);
    if (!in) {
        if (errno == EACCES) fail(Failure(FailureKind::FileAccessDenied));
        fail(Failure(FailureKind::FileError, std::strerror(errno)));
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) fail(Failure(FailureKind::FileError, std::strerror(errno)));
    return text;
}

bool BlankLine(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// A case name as one line of the list: no tab or line end inside it.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// A file name made of a case name.
std::string FileNameOf(const std::string& caseName) {
    std::string name;
    for (char c : caseName) name += (c == '/' || c == '\0' || (c >= 0 && c < 32)) ? '_' : c;
    if (name.find_first_not_of(" .") == std::string::npos) name = "случай";
    return name;
}

bool HoldsText(const fs::path& p, const std::string& text) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    const std::string found((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !in.bad() && found == text;
}

// Saves the case's inputs as a data file in `folder` under a name of its
// own, not replacing a different file.
std::string SaveCaseAsDataFile(const fs::path& folder, const LoadCase& c) {
    const std::string text = DataFileText(*c.model);
    const std::string base = FileNameOf(c.name);
    for (int n = 1;; ++n) {
        const fs::path candidate = folder / (n == 1 ? base + ".txt" : base + " (" + std::to_string(n) + ").txt");
        std::error_code error;
        if (!fs::exists(candidate, error)) {
            WriteFileAtomically(candidate.string(), text);
            return candidate.string();
        }
        if (HoldsText(candidate, text)) return candidate.string();
    }
}

}  // namespace

std::vector<CaseListEntry> ReadCaseList(const std::string& listPath) {
    const std::string text = ReadListText(listPath);
    const fs::path folder = ListFolder(listPath);
    std::vector<CaseListEntry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (BlankLine(line)) continue;
        CaseListEntry entry;
        const std::size_t tab = line.find('\t');
        const fs::path path = line.substr(0, tab);
        if (tab != std::string::npos) entry.name = line.substr(tab + 1);
        entry.path = (path.is_absolute() ? path : folder / path).lexically_normal().string();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<LoadCase> OpenCaseList(const std::string& listPath) {
    std::vector<LoadCase> cases;
    for (CaseListEntry& entry : ReadCaseList(listPath)) {
        cases.push_back(LoadCaseFromFile(entry.path, std::move(entry.name)));
        ComputeLoadCase(cases.back());
    }
    return cases;
}

std::string PathInList(const std::string& listPath, const std::string& path) {
    const fs::path folder = ListFolder(listPath);
    const fs::path file = AbsoluteNormal(path);
    // Components shared beyond the root "/".
    auto f = folder.begin(), p = file.begin();
    int shared = 0;
    for (; f != folder.end() && p != file.end() && *f == *p; ++f, ++p) ++shared;
    if (shared <= 1) return file.string();
    const fs::path relative = file.lexically_relative(folder);
    return relative.empty() ? file.string() : relative.string();
}

void SaveCaseList(const std::string& listPath, std::vector<LoadCase>& cases) {
    const fs::path folder = ListFolder(listPath);
    for (LoadCase& c : cases)
        if (c.path.empty() && c.model) c.path = SaveCaseAsDataFile(folder, c);

    std::string text;
    for (const LoadCase& c : cases) {
        if (c.path.empty()) continue;
        text += PathInList(listPath, c.path);
        if (c.name != fs::path(c.path).stem().string()) text += '\t' + OneLine(c.name);
        text += '\n';
    }
    WriteFileAtomically(listPath, text);
}
