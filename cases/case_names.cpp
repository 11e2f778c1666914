// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/case_names.h"

namespace {

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of the first `count` characters: a UTF-8 sequence is one
// character, any other byte one too.
std::size_t BytesOfCharacters(const std::string& text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        std::size_t j = i + 1;
        while (j < i + length && j < text.size() && ContinuationByte(text[j])) ++j;
        i = j;
    }
    return i;
}

}  // namespace

bool BoundCaseName(std::string& name) {
    if (name.size() <= MaxCaseNameLength) return false;
    const std::size_t bytes = BytesOfCharacters(name, MaxCaseNameLength);
    if (bytes >= name.size()) return false;
    name.resize(bytes);
    return true;
}

std::string CaseNamesCutNotice(int count) {
    const std::string limit = std::to_string(MaxCaseNameLength);
    if (count == 1) return "Имя случая длиннее " + limit + " знаков сокращено до " + limit + " знаков";
    return "Имена случаев длиннее " + limit + " знаков сокращены до " + limit + " знаков: " + std::to_string(count);
}

CaseNames::Named CaseNames::Add(std::string wanted) {
    Named named;
    named.cut = BoundCaseName(wanted);
    if (taken_.insert(wanted).second) {
        named.name = std::move(wanted);
        return named;
    }
    int& n = nextNumber_.try_emplace(wanted, 2).first->second;
    for (;; ++n) {
        std::string candidate = wanted + " (" + std::to_string(n) + ")";
        if (taken_.insert(candidate).second) {
            ++n;
            named.name = std::move(candidate);
            return named;
        }
    }
}

void CaseNames::Remove(const std::string& name) {
    if (taken_.erase(name) == 0) return;
    // A number given up may be the first free one again for any name.
    nextNumber_.clear();
}

std::vector<std::string> UniqueCaseNames(const std::vector<std::string>& names) {
    CaseNames taken;
    std::vector<std::string> unique;
    unique.reserve(names.size());
    for (const std::string& name : names) unique.push_back(taken.Add(name).name);
    return unique;
}
