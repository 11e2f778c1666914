#include "input/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "input/conversions.h"
#include "input/field_text.h"
#include "model/failure.h"
#include "model/input_fields.h"

const char* const DataFileName = " Файл_данных.txt";

namespace {

constexpr std::size_t MaxDataFileBytes = 1 << 20;

// The failure of a save step, by the system's error code.
Failure SaveFailure(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return Failure(FailureKind::FileAccessDenied);
        case ENOSPC:
        case EDQUOT:
            return Failure(FailureKind::DiskFull);
        default:
            return Failure(FailureKind::FileError, std::strerror(error));
    }
}

Failure OpenFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return Failure(FailureKind::FileNotFound);
        case EACCES:
        case EPERM:
            return Failure(FailureKind::FileAccessDenied);
        default:
            return Failure(FailureKind::FileError, std::strerror(error));
    }
}

// The new contents of the data file while they are written: a temporary file
// beside the target. Unless Commit() has renamed it over the target, the
// destructor closes and removes it, so a failed save leaves the old file as it
// was and no stray temporary behind.
class PendingFile {
public:
    explicit PendingFile(const std::string& target) : target_(target) {
        std::vector<char> name(target.begin(), target.end());
        static constexpr char Suffix[] = ".XXXXXX";
        name.insert(name.end(), Suffix, Suffix + sizeof Suffix);  // with the NUL
        fd_ = ::mkstemp(name.data());
        if (fd_ < 0) Fail(errno);
        tempPath_.assign(name.data());
        // mkstemp creates the file for its owner only; give it the permissions
        // of the file it replaces, or those a newly created file gets. Some
        // file systems keep fixed permissions and refuse this, which does not
        // make the save fail.
        struct stat old {};
        mode_t mode = 0;
        if (::stat(target.c_str(), &old) == 0) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        (void)::fchmod(fd_, mode);
    }

    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    ~PendingFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
    }

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                Fail(errno);
            }
            if (written == 0) Fail(ENOSPC);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Flushes, closes and moves the new file over the target.
    void Commit() {
        if (::fsync(fd_) != 0) Fail(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) Fail(errno);
        if (::rename(tempPath_.c_str(), target_.c_str()) != 0) Fail(errno);
        tempPath_.clear();
    }

private:
    [[noreturn]] static void Fail(int error) { throw SaveFailure(error); }

    std::string target_;
    std::string tempPath_;
    int fd_ = -1;
};

// A descriptor that is closed on every path; Close() reports the failure of
// the close itself.
class ReadFile {
public:
    explicit ReadFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) throw OpenFailure(errno);
    }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    ~ReadFile() {
        if (fd_ >= 0) ::close(fd_);
    }

    std::string ReadAll() {
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                throw Failure(FailureKind::FileError, std::strerror(errno));
            }
            if (got == 0) break;
            text.append(buffer, static_cast<std::size_t>(got));
            // A data file is about 1.5 KB; a file this large is no data file
            // (or a device that never ends), and reading on would never stop.
            if (text.size() > MaxDataFileBytes)
                throw Failure(FailureKind::FileError, "Файл данных слишком велик (больше 1 МБ)");
        }
        return text;
    }

    void Close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw Failure(FailureKind::FileError, std::strerror(errno));
    }

private:
    int fd_;
};

bool IsValueChar(char c) { return static_cast<unsigned char>(c) > 32; }

}  // namespace

std::string DataFileText(const WingModel& model) {
    std::string text;
    text.reserve(InputFieldCount * 25);
    for (const InputField& field : InputFields) {
        if (field.IsCount()) {
            char buffer[16];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, field.readCount(model));
            text.append(buffer, result.ptr);
        } else {
            text += FormatScientific(field.readNumber(model));
        }
        text += "\r\n";
    }
    return text;
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
    PendingFile file(path);
    file.Write(bytes);
    file.Commit();
}

void SaveDataFile(const WingModel& model, const std::string& path) {
    ReplaceFileContents(path, DataFileText(model));
}

void LoadDataFile(WingModel& model, const std::string& path) {
    std::string text;
    {
        ReadFile file(path);
        text = file.ReadAll();
        file.Close();
    }

    std::size_t pos = 0;
    const std::size_t size = text.size();
    for (const InputField& field : InputFields) {
        while (pos < size && !IsValueChar(text[pos])) ++pos;
        std::string_view run;
        if (pos < size) {
            const std::size_t start = pos;
            while (pos < size && IsValueChar(text[pos])) ++pos;
            run = std::string_view(text).substr(start, pos - start);
        }
        // At the end of the file the run is empty and both conversions give 0.
        // A count is a sign and decimal digits only ("2.0" is refused): that is
        // ParseCount's syntax for a text without leading blanks.
        StoreFieldText(field, run, model);
        while (pos < size && text[pos] != '\n') ++pos;
        if (pos < size) ++pos;
    }
}
