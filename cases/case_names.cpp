#include "cases/case_names.h"

#include <unordered_set>

std::vector<std::string> UniqueCaseNames(const std::vector<std::string>& names) {
    std::unordered_set<std::string> taken;
    std::vector<std::string> unique;
    unique.reserve(names.size());
    for (const std::string& name : names) {
        std::string candidate = name;
        for (int n = 2; taken.contains(candidate); ++n) candidate = name + " (" + std::to_string(n) + ")";
        taken.insert(candidate);
        unique.push_back(std::move(candidate));
    }
    return unique;
}
