// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/file_place.h"

#include <filesystem>
#include <system_error>

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

std::string FilePlace(const std::string& path) { return "Файл «" + AbsolutePath(path) + "»"; }

std::string QuotedText(std::string_view text) {
    constexpr std::size_t MaxShown = 40;
    if (text.size() <= MaxShown) return "«" + std::string(text) + "»";
    std::size_t cut = MaxShown;
    // Back to the first byte of a UTF-8 character (continuation bytes are 10xxxxxx).
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "«" + std::string(text.substr(0, cut)) + "…»";
}
