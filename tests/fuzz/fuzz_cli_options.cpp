// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the command line of wingloads-cli, one argument
// per line, run in a folder of its own that holds two data files (the
// program's own code, its main renamed). The program answers with status 0
// or 1; when it refuses or fails it writes no file and changes none, and a
// data file it reads is never replaced by its output, whatever the options.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "input/data_file.h"
#include "input/default_inputs.h"
#include "output/data_file_write.h"
#include "tests/fuzz/fuzz_checks.h"

int WingLoadsCliMain(int argc, char** argv);

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxArguments = 16;

// The folder's files and their bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    return files;
}

// The folder the program runs in, with its data files as they were at the
// start: "w.txt" and the default " Файл_данных.txt". Standard input is
// empty.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path f = fs::path(ScratchPath("cli"));
        fs::create_directories(f);
        auto model = std::make_unique<WingModel>();
        SetDefaultInputs(*model);
        SaveDataFile(*model, (f / "w.txt").string());
        SaveDataFile(*model, (f / DataFileName).string());
        const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (null < 0 || ::dup2(null, STDIN_FILENO) < 0) FuzzFailure("redirecting standard input", "/dev/null");
        ::close(null);
        return f;
    }();
    return folder;
}

const std::map<std::string, std::string>& Initial() {
    static const std::map<std::string, std::string> files = Contents(Folder());
    return files;
}

// Puts the folder back as it was at the start.
void Restore() {
    const auto& initial = Initial();
    for (const auto& entry : fs::directory_iterator(Folder())) {
        const std::string name = entry.path().filename().string();
        const auto kept = initial.find(name);
        if (kept == initial.end()) {
            fs::remove_all(entry.path());
        } else if (ReadFileBytes(entry.path().string()) != kept->second) {
            const auto& bytes = kept->second;
            WriteFileBytes(entry.path().string(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        }
    }
}

// Runs `program` in the folder, with its standard output and error going
// nowhere; then back in the working folder (where libFuzzer keeps its
// corpus by relative paths).
template <typename Program>
int Silenced(Program program) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int out = ::dup(STDOUT_FILENO), err = ::dup(STDERR_FILENO);
    const int working = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (null < 0 || out < 0 || err < 0 || working < 0 || ::dup2(null, STDOUT_FILENO) < 0 ||
        ::dup2(null, STDERR_FILENO) < 0 || ::chdir(Folder().c_str()) != 0)
        FuzzFailure("setting the program's folder and streams", Folder().string());
    const int status = program();
    if (::fchdir(working) != 0) FuzzFailure("returning to the working folder", "");
    std::fflush(stdout);
    std::fflush(stderr);
    std::clearerr(stdout);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    for (int fd : {null, out, err, working}) ::close(fd);
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Arguments: the lines of the input. A '/' is made '_' and a NUL ends its
    // argument, so that every file the program touches is in its folder.
    std::vector<std::string> args{"wingloads-cli"};
    std::string current;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '\n') {
            args.push_back(current.substr(0, current.find('\0')));
            current.clear();
            if (args.size() > MaxArguments) return 0;
        } else {
            current += data[i] == '/' ? '_' : static_cast<char>(data[i]);
        }
    }
    const auto before = Initial();
    Restore();
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int status = Silenced([&] { return WingLoadsCliMain(static_cast<int>(args.size()), argv.data()); });

    std::string line;
    for (std::size_t i = 1; i < args.size(); ++i) line += " [" + Printable(args[i]) + "]";
    FUZZ_CHECK(status == 0 || status == 1, "status " + std::to_string(status) + " of" + line);
    const auto after = Contents(Folder());
    if (status != 0) FUZZ_CHECK(after == before, "a refused or failed command line changed its folder:" + line);
    // A data file it reads is never replaced by its output: "w.txt" given
    // anywhere but as the file of -o (before any "--", which would make
    // every later argument a data file).
    bool readsW = false, optionsEnd = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        optionsEnd = optionsEnd || args[i] == "--";
        readsW = readsW || (args[i] == "w.txt" && args[i - 1] != "-o" && args[i - 1] != "--output");
    }
    if (readsW && !optionsEnd)
        FUZZ_CHECK(after.at("w.txt") == before.at("w.txt"), "the data file w.txt was replaced:" + line);
    return 0;
}
