// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The peak and the current resident memory of this process, in KiB, as the
// kernel keeps them (VmHWM and VmRSS of /proc/self/status), written as one
// line "peak current [resident after the first window]" to standard output
// for bench_ui_memory.

#include <cstdio>
#include <cstring>

inline long StatusKiB(const char* field) {
    long kib = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, field, length) == 0 && line[length] == ':')
                std::sscanf(line + length + 1, "%ld", &kib);
        std::fclose(status);
    }
    return kib;
}

inline void ReportResidentMemory(long afterFirstWindow = -1) {
    std::printf("%ld %ld %ld\n", StatusKiB("VmHWM"), StatusKiB("VmRSS"), afterFirstWindow);
    std::fflush(stdout);
}
