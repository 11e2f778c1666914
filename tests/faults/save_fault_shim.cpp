// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded (LD_PRELOAD) into the save driver: makes chosen calls on the files
// of one directory fail with a chosen error, write only a few bytes, or block
// until the process is killed. The save is tested by what it leaves behind,
// so the shim covers every call a save may use for each step, not one
// particular sequence. Set by the environment:
//
//   WINGLOADS_FAULT_DIR    the directory whose files the faults touch (not
//                          the directory itself: an fsync of it is let through)
//   WINGLOADS_FAULT        rules CALLS:ACTION[@N], separated by commas; for a
//                          call on a file in the directory, the first rule of
//                          its CALLS whose N is unset or is the number of this
//                          call among those CALLS acts
//   WINGLOADS_FAULT_LOG    a file that gets one line per fault done
//   WINGLOADS_FAULT_READY  a file created when a call blocks
//
// CALLS   write (write, pwrite, pwrite64, writev, pwritev), sync (fsync,
//         fdatasync), close, rename (rename, renameat, renameat2), link
//         (link, linkat), tmpfile (open, open64, openat, openat64 of an
//         unnamed file, O_TMPFILE, in the directory)
// ACTION  an error name (ENOSPC, EDQUOT, EFBIG, EIO, EACCES, EPERM, EROFS,
//         EXDEV, EINTR, ENOENT, EOPNOTSUPP, EISDIR, EINVAL): the call fails
//         with it (a close still closes, as Linux does); short: a write
//         writes at most 7 bytes; block: the call never returns. A file
//         system without unnamed files answers tmpfile with EOPNOTSUPP (an
//         older kernel with EISDIR); one without /proc answers link with
//         ENOENT.

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Calls { Write, Sync, Close, Rename, Link, Tmpfile, CallsCount };
constexpr const char* CallsName[CallsCount] = {"write", "sync", "close", "rename", "link", "tmpfile"};

constexpr int ShortWrite = -1;
constexpr int Block = -2;
constexpr std::size_t ShortWriteBytes = 7;

struct Rule {
    Calls calls;
    int action;  // an errno value, ShortWrite or Block
    long nth;    // 0: every call
};

struct Error {
    const char* name;
    int value;
};
constexpr Error Errors[] = {{"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG}, {"EIO", EIO},
                            {"EACCES", EACCES}, {"EPERM", EPERM},   {"EROFS", EROFS}, {"EXDEV", EXDEV},
                            {"EINTR", EINTR},   {"ENOENT", ENOENT}, {"EOPNOTSUPP", EOPNOTSUPP},
                            {"EISDIR", EISDIR}, {"EINVAL", EINVAL}};

Rule rules[16];
int ruleCount = 0;
long callNumber[CallsCount] = {};
char directory[PATH_MAX + 1] = "";  // with a trailing slash

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

using WriteFn = ssize_t (*)(int, const void*, size_t);
using CloseFn = int (*)(int);

void Note(const char* text) {
    const char* log = std::getenv("WINGLOADS_FAULT_LOG");
    if (!log) return;
    static const WriteFn realWrite = Real<WriteFn>("write");
    static const CloseFn realClose = Real<CloseFn>("close");
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    realWrite(fd, text, std::strlen(text));
    realClose(fd);
}

bool ParseRule(const char* text, std::size_t length, Rule& rule) {
    char buffer[64];
    if (length >= sizeof buffer) return false;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    char* colon = std::strchr(buffer, ':');
    if (!colon) return false;
    *colon = '\0';
    char* action = colon + 1;
    rule.nth = 0;
    if (char* at = std::strchr(action, '@')) {
        *at = '\0';
        rule.nth = std::strtol(at + 1, nullptr, 10);
    }
    int calls = 0;
    while (calls < CallsCount && std::strcmp(buffer, CallsName[calls]) != 0) ++calls;
    if (calls == CallsCount) return false;
    rule.calls = static_cast<Calls>(calls);
    if (std::strcmp(action, "short") == 0) {
        rule.action = ShortWrite;
        return true;
    }
    if (std::strcmp(action, "block") == 0) {
        rule.action = Block;
        return true;
    }
    for (const Error& e : Errors) {
        if (std::strcmp(action, e.name) == 0) {
            rule.action = e.value;
            return true;
        }
    }
    return false;
}

__attribute__((constructor)) void ReadRules() {
    const char* dir = std::getenv("WINGLOADS_FAULT_DIR");
    const char* spec = std::getenv("WINGLOADS_FAULT");
    if (!dir || !*dir || !spec) return;
    std::snprintf(directory, sizeof directory, "%s/", dir);
    for (const char* p = spec; *p;) {
        const char* end = std::strchr(p, ',');
        const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (ruleCount == static_cast<int>(sizeof rules / sizeof rules[0]) ||
            !ParseRule(p, length, rules[ruleCount])) {
            std::fprintf(stderr, "save_fault_shim: cannot read the rule in \"%s\"\n", spec);
            std::_Exit(125);
        }
        ++ruleCount;
        p = end ? end + 1 : p + length;
    }
}

bool InDirectory(const char* path) {
    const std::size_t n = std::strlen(directory);
    return n > 0 && std::strncmp(path, directory, n) == 0;
}

// The file behind a descriptor; an unnamed temporary file reads
// "/dir/#123 (deleted)", which lies in its directory too.
bool FdInDirectory(int fd) {
    if (ruleCount == 0) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX + 1];
    const ssize_t n = ::readlink(link, target, PATH_MAX);
    if (n <= 0) return false;
    target[n] = '\0';
    return InDirectory(target);
}

bool PathInDirectory(int dirfd, const char* path) {
    if (ruleCount == 0 || !path) return false;
    char full[2 * PATH_MAX + 2];
    if (path[0] == '/') {
        std::snprintf(full, sizeof full, "%s", path);
    } else {
        char base[PATH_MAX + 1];
        if (dirfd == AT_FDCWD) {
            if (!::getcwd(base, sizeof base)) return false;
        } else {
            char link[64];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t n = ::readlink(link, base, PATH_MAX);
            if (n <= 0) return false;
            base[n] = '\0';
        }
        std::snprintf(full, sizeof full, "%s/%s", base, path);
    }
    return InDirectory(full);
}

// The directory itself, where an unnamed file is made.
bool IsTheDirectory(int dirfd, const char* path) {
    if (ruleCount == 0 || !path) return false;
    char withSlash[PATH_MAX + 2];
    std::snprintf(withSlash, sizeof withSlash, "%s/", path);
    std::size_t n = std::strlen(withSlash);
    while (n > 1 && withSlash[n - 2] == '/') withSlash[--n] = '\0';  // one trailing slash
    if (withSlash[0] == '/') return std::strcmp(withSlash, directory) == 0;
    char base[PATH_MAX + 1];
    if (dirfd == AT_FDCWD) {
        if (!::getcwd(base, sizeof base)) return false;
    } else {
        char link[64];
        std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
        const ssize_t got = ::readlink(link, base, PATH_MAX);
        if (got <= 0) return false;
        base[got] = '\0';
    }
    char full[2 * PATH_MAX + 4];
    std::snprintf(full, sizeof full, "%s/%s", base, withSlash);
    return std::strcmp(full, directory) == 0;
}

bool IsUnnamedFile(int flags) { return (flags & O_TMPFILE) == O_TMPFILE; }

// The action for this call of `calls` on a file in the directory, 0 for none.
int Decide(Calls calls) {
    const long number = ++callNumber[calls];
    for (int i = 0; i < ruleCount; ++i) {
        const Rule& r = rules[i];
        if (r.calls != calls || (r.nth != 0 && r.nth != number)) continue;
        char line[96];
        std::snprintf(line, sizeof line, "%s call %ld: %s\n", CallsName[calls], number,
                      r.action == Block ? "block" : r.action == ShortWrite ? "short" : std::strerror(r.action));
        Note(line);
        if (r.action == Block) {
            if (const char* ready = std::getenv("WINGLOADS_FAULT_READY")) {
                static const CloseFn realClose = Real<CloseFn>("close");
                const int fd = ::open(ready, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                if (fd >= 0) realClose(fd);
            }
            for (;;) ::pause();
        }
        return r.action;
    }
    return 0;
}

int Fail(int error) {
    errno = error;
    return -1;
}

}  // namespace

extern "C" {

// The mode argument is there when a file may be made.
#define WINGLOADS_MODE_ARGUMENT(flags, last)                     \
    mode_t mode = 0;                                             \
    if (((flags) & O_CREAT) != 0 || IsUnnamedFile(flags)) {      \
        va_list arguments;                                       \
        va_start(arguments, last);                               \
        mode = static_cast<mode_t>(va_arg(arguments, unsigned)); \
        va_end(arguments);                                       \
    }

int open(const char* path, int flags, ...) {
    using Fn = int (*)(const char*, int, ...);
    static const Fn real = Real<Fn>("open");
    WINGLOADS_MODE_ARGUMENT(flags, flags)
    if (IsUnnamedFile(flags) && IsTheDirectory(AT_FDCWD, path)) {
        const int action = Decide(Tmpfile);
        if (action > 0) return Fail(action);
    }
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    using Fn = int (*)(const char*, int, ...);
    static const Fn real = Real<Fn>("open64");
    WINGLOADS_MODE_ARGUMENT(flags, flags)
    if (IsUnnamedFile(flags) && IsTheDirectory(AT_FDCWD, path)) {
        const int action = Decide(Tmpfile);
        if (action > 0) return Fail(action);
    }
    return real(path, flags, mode);
}

int openat(int dirfd, const char* path, int flags, ...) {
    using Fn = int (*)(int, const char*, int, ...);
    static const Fn real = Real<Fn>("openat");
    WINGLOADS_MODE_ARGUMENT(flags, flags)
    if (IsUnnamedFile(flags) && IsTheDirectory(dirfd, path)) {
        const int action = Decide(Tmpfile);
        if (action > 0) return Fail(action);
    }
    return real(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    using Fn = int (*)(int, const char*, int, ...);
    static const Fn real = Real<Fn>("openat64");
    WINGLOADS_MODE_ARGUMENT(flags, flags)
    if (IsUnnamedFile(flags) && IsTheDirectory(dirfd, path)) {
        const int action = Decide(Tmpfile);
        if (action > 0) return Fail(action);
    }
    return real(dirfd, path, flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    static const WriteFn real = Real<WriteFn>("write");
    if (FdInDirectory(fd)) {
        const int action = Decide(Write);
        if (action == ShortWrite) return real(fd, buffer, size < ShortWriteBytes ? size : ShortWriteBytes);
        if (action > 0) return Fail(action);
    }
    return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    using Fn = ssize_t (*)(int, const void*, size_t, off_t);
    static const Fn real = Real<Fn>("pwrite");
    if (FdInDirectory(fd)) {
        const int action = Decide(Write);
        if (action == ShortWrite) return real(fd, buffer, size < ShortWriteBytes ? size : ShortWriteBytes, offset);
        if (action > 0) return Fail(action);
    }
    return real(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    using Fn = ssize_t (*)(int, const void*, size_t, off64_t);
    static const Fn real = Real<Fn>("pwrite64");
    if (FdInDirectory(fd)) {
        const int action = Decide(Write);
        if (action == ShortWrite) return real(fd, buffer, size < ShortWriteBytes ? size : ShortWriteBytes, offset);
        if (action > 0) return Fail(action);
    }
    return real(fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec* vector, int count) {
    using Fn = ssize_t (*)(int, const struct iovec*, int);
    static const Fn real = Real<Fn>("writev");
    if (FdInDirectory(fd)) {
        const int action = Decide(Write);
        if (action == ShortWrite && count > 0) {
            const struct iovec first = {vector[0].iov_base,
                                        vector[0].iov_len < ShortWriteBytes ? vector[0].iov_len : ShortWriteBytes};
            return real(fd, &first, 1);
        }
        if (action > 0) return Fail(action);
    }
    return real(fd, vector, count);
}

ssize_t pwritev(int fd, const struct iovec* vector, int count, off_t offset) {
    using Fn = ssize_t (*)(int, const struct iovec*, int, off_t);
    static const Fn real = Real<Fn>("pwritev");
    if (FdInDirectory(fd)) {
        const int action = Decide(Write);
        if (action == ShortWrite && count > 0) {
            const struct iovec first = {vector[0].iov_base,
                                        vector[0].iov_len < ShortWriteBytes ? vector[0].iov_len : ShortWriteBytes};
            return real(fd, &first, 1, offset);
        }
        if (action > 0) return Fail(action);
    }
    return real(fd, vector, count, offset);
}

int fsync(int fd) {
    using Fn = int (*)(int);
    static const Fn real = Real<Fn>("fsync");
    if (FdInDirectory(fd)) {
        const int action = Decide(Sync);
        if (action > 0) return Fail(action);
    }
    return real(fd);
}

int fdatasync(int fd) {
    using Fn = int (*)(int);
    static const Fn real = Real<Fn>("fdatasync");
    if (FdInDirectory(fd)) {
        const int action = Decide(Sync);
        if (action > 0) return Fail(action);
    }
    return real(fd);
}

int close(int fd) {
    static const CloseFn real = Real<CloseFn>("close");
    if (FdInDirectory(fd)) {
        const int action = Decide(Close);
        if (action > 0) {
            real(fd);
            return Fail(action);
        }
    }
    return real(fd);
}

int rename(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static const Fn real = Real<Fn>("rename");
    if (PathInDirectory(AT_FDCWD, from) || PathInDirectory(AT_FDCWD, to)) {
        const int action = Decide(Rename);
        if (action > 0) return Fail(action);
    }
    return real(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    using Fn = int (*)(int, const char*, int, const char*);
    static const Fn real = Real<Fn>("renameat");
    if (PathInDirectory(fromDir, from) || PathInDirectory(toDir, to)) {
        const int action = Decide(Rename);
        if (action > 0) return Fail(action);
    }
    return real(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    using Fn = int (*)(int, const char*, int, const char*, unsigned int);
    static const Fn real = Real<Fn>("renameat2");
    if (PathInDirectory(fromDir, from) || PathInDirectory(toDir, to)) {
        const int action = Decide(Rename);
        if (action > 0) return Fail(action);
    }
    return real(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static const Fn real = Real<Fn>("link");
    if (PathInDirectory(AT_FDCWD, to)) {
        const int action = Decide(Link);
        if (action > 0) return Fail(action);
    }
    return real(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    using Fn = int (*)(int, const char*, int, const char*, int);
    static const Fn real = Real<Fn>("linkat");
    if (PathInDirectory(toDir, to)) {
        const int action = Decide(Link);
        if (action > 0) return Fail(action);
    }
    return real(fromDir, from, toDir, to, flags);
}

}  // extern "C"
