// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/envelope_sources.h"

#include <cstdlib>
#include <fstream>

#include "cases/case_list_file.h"
#include "cases/case_names.h"
#include "cases/load_case.h"

namespace {

bool IsNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return false;
    const std::size_t last = text.find_last_not_of(" \t\r");
    const std::string word = text.substr(first, last - first + 1);
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size();
}

}  // namespace

bool IsCaseList(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        return !IsNumber(line);
    }
    return false;
}

std::vector<CaseListEntry> EnvelopeSourceCases(const std::vector<std::string>& sources) {
    std::vector<CaseListEntry> cases;
    for (const std::string& source : sources) {
        if (!IsCaseList(source)) {
            cases.push_back({source, CaseNameOfFile(source)});
            continue;
        }
        for (CaseListEntry& entry : ReadCaseList(source)) {
            if (entry.name.empty()) entry.name = CaseNameOfFile(entry.path);
            cases.push_back(std::move(entry));
        }
    }
    std::vector<std::string> names;
    for (const CaseListEntry& c : cases) names.push_back(c.name);
    names = UniqueCaseNames(names);
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i].name = std::move(names[i]);
    return cases;
}
