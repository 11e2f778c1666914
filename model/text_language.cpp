// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/text_language.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model/english_catalogue.h"

namespace {

TextLanguage Language = TextLanguage::Russian;

bool Before(const CatalogueEntry& entry, const char* context, const char* text) {
    const int byContext = std::strcmp(entry.context, context);
    return byContext < 0 || (byContext == 0 && std::strcmp(entry.source, text) < 0);
}

}  // namespace

std::optional<TextLanguage> TextLanguageNamed(std::string_view name) {
    if (name == "ru") return TextLanguage::Russian;
    if (name == "en") return TextLanguage::English;
    return std::nullopt;
}

const char* TextLanguageName(TextLanguage language) {
    return language == TextLanguage::English ? "en" : "ru";
}

TextLanguage LocaleTextLanguage(std::string_view localeName) {
    if (localeName.empty() || localeName == "C" || localeName.starts_with("C.") || localeName == "POSIX" ||
        localeName.starts_with("ru"))
        return TextLanguage::Russian;
    return TextLanguage::English;
}

std::string LocaleOfMessages() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

void SetTextLanguage(TextLanguage language) { Language = language; }

TextLanguage CurrentTextLanguage() { return Language; }

const char* Translate(const char* context, const char* text) {
    if (Language == TextLanguage::Russian || text == nullptr || *text == '\0') return text;
    const auto* end = EnglishCatalogue.data() + EnglishCatalogue.size();
    const auto* found = std::lower_bound(EnglishCatalogue.data(), end, text,
                                         [context](const CatalogueEntry& entry, const char* t) {
                                             return Before(entry, context, t);
                                         });
    if (found != end && std::strcmp(found->context, context) == 0 && std::strcmp(found->source, text) == 0)
        return found->translation;
    return text;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t n = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : arguments.size();
        if (pattern[i] == '%' && n < arguments.size()) {
            text += *(arguments.begin() + n);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
