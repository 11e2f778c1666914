// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the cases of one list: bounded in length and unique. A name
// longer than MaxCaseNameLength characters is cut to that length on a
// character's boundary (a byte that is not UTF-8 counts as one character and
// is kept as it is), and a name another case already has gets " (2)",
// " (3)" and so on: the first number no case has. Naming n cases takes
// about n hash look-ups, however many of them share a name.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

inline constexpr std::size_t MaxCaseNameLength = 200;

// Cuts `name` to MaxCaseNameLength characters; true when it was longer.
bool BoundCaseName(std::string& name);

// What the window says when names were cut (`count` of them, at least 1).
std::string CaseNamesCutNotice(int count);

class CaseNames {
public:
    struct Named {
        std::string name;
        bool cut = false;  // the name given was longer than the bound
    };

    // The name a new case gets for `wanted`, bounded and unique, which from
    // then on is taken.
    Named Add(std::string wanted);
    // A case's name is given up (the case is removed or renamed).
    void Remove(const std::string& name);
    bool Has(const std::string& name) const { return taken_.contains(name); }

private:
    std::unordered_set<std::string> taken_;
    // For a name asked for more than once, the number below which every
    // " (n)" is taken: the next search starts there.
    std::unordered_map<std::string, int> nextNumber_;
};

// The names in their order, each bounded and made unique against those
// before it, as the load-cases window names the cases it appends; the
// command line names the cases of an envelope by the same rule, so that both
// write the same names.
std::vector<std::string> UniqueCaseNames(const std::vector<std::string>& names);
