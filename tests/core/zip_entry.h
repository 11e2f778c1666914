// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One member of a zip file (an .xlsx workbook) as text, read with the
// system's unzip; empty when unzip is missing or the member is not there.

#include <cstdio>
#include <string>

inline bool UnzipAvailable() { return std::system("command -v unzip >/dev/null 2>&1") == 0; }

inline std::string ZipEntry(const std::string& zip, const std::string& member) {
    const std::string command = "unzip -p '" + zip + "' '" + member + "' 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}
