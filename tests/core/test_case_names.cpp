// SPDX-License-Identifier: GPL-3.0-or-later
// Case names: a name another case has gets the first free " (n)", also
// after cases are removed; a name longer than the bound is cut on a
// character's boundary, whatever its bytes, and the cut is reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/case_names.h"

namespace {

std::vector<std::string> Named(const std::vector<std::string>& wanted) {
    CaseNames names;
    std::vector<std::string> given;
    for (const std::string& w : wanted) given.push_back(names.Add(w).name);
    return given;
}

TEST(CaseNames, ADuplicateGetsTheFirstFreeNumber) {
    EXPECT_EQ(Named({"a", "a", "a", "b", "a"}), (std::vector<std::string>{"a", "a (2)", "a (3)", "b", "a (4)"}));
    // A number already taken by a name of its own is skipped.
    EXPECT_EQ(Named({"a (2)", "a", "a", "a", "a (2)"}),
              (std::vector<std::string>{"a (2)", "a", "a (3)", "a (4)", "a (2) (2)"}));
}

TEST(CaseNames, ARemovedNameIsFreeAgain) {
    CaseNames names;
    for (int i = 0; i < 5; ++i) names.Add("wing");
    names.Remove("wing (3)");
    EXPECT_FALSE(names.Has("wing (3)"));
    EXPECT_EQ(names.Add("wing").name, "wing (3)");
    EXPECT_EQ(names.Add("wing").name, "wing (6)");
    names.Remove("wing");
    EXPECT_EQ(names.Add("wing").name, "wing");
}

TEST(CaseNames, TenThousandOfOneNameAreAllDifferent) {
    CaseNames names;
    for (int i = 1; i <= 10000; ++i) {
        const std::string name = names.Add("Файл_данных").name;
        ASSERT_EQ(name, i == 1 ? "Файл_данных" : "Файл_данных (" + std::to_string(i) + ")");
    }
}

struct CutCase {
    const char* name;
    std::string given;
    std::string kept;  // what the name is cut to
};

std::string Times(const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

class CaseNameBound : public ::testing::TestWithParam<CutCase> {};

TEST_P(CaseNameBound, CutsOnACharacterBoundary) {
    const CutCase& c = GetParam();
    std::string name = c.given;
    const bool cut = BoundCaseName(name);
    EXPECT_EQ(name, c.kept);
    EXPECT_EQ(cut, c.kept != c.given);
    CaseNames names;
    const CaseNames::Named named = names.Add(c.given);
    EXPECT_EQ(named.name, c.kept);
    EXPECT_EQ(named.cut, cut);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CaseNameBound,
    ::testing::Values(CutCase{"AsciiAtTheBound", Times("x", 200), Times("x", 200)},
                      CutCase{"AsciiOneOver", Times("x", 201), Times("x", 200)},
                      CutCase{"CyrillicAtTheBound", Times("ж", 200), Times("ж", 200)},
                      CutCase{"CyrillicOver", Times("ж", 20000), Times("ж", 200)},
                      CutCase{"FourByteCharacters", "a" + Times("\U0001F600", 300), "a" + Times("\U0001F600", 199)},
                      CutCase{"BytesThatAreNotUtf8", Times("\xff", 250), Times("\xff", 200)},
                      CutCase{"TruncatedSequenceCountsAsOne", Times("\xd0", 199) + "\xe2\x88" "ab",
                              Times("\xd0", 199) + "\xe2\x88"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaseNameBound, TheNoticeSaysHowLongANameMayBe) {
    EXPECT_EQ(CaseNamesCutNotice(1), "Имя случая длиннее 200 знаков сокращено до 200 знаков");
    EXPECT_EQ(CaseNamesCutNotice(3), "Имена случаев длиннее 200 знаков сокращены до 200 знаков: 3");
}

}  // namespace
