// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between edit texts and numbers: what the dialogs accept,
// what they and the report show, and the 23-character form of the data file.
// Rounding is checked on values whose exact binary expansion lies just above,
// just below or exactly on a half, where a conversion through a shortest or
// ties-to-even representation goes wrong.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "input/conversions.h"
#include "model/failure.h"

namespace {

struct NumberCase {
    const char* text;
    double value;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) {
    return os << '"' << c.text << '"';
}

const NumberCase NumberCases[] = {
    {"4.92", 4.92},
    {"37", 37},
    {"   4.920", 4.92},  // a FormatFixed text, leading blanks
    {"  -0.880", -0.88},
    {"7.7e-1", 0.77},
    {" 7.7e-1", 0.77},
    {"+1.5", 1.5},
    {"5.", 5},
    {".5", 0.5},
    {"1E3", 1000},
    {"1e+3", 1000},
    {"2.5E-0", 2.5},
    {" 9.72700000000000E-0001", 0.9727},  // the data file's form
    {"-8.80000000000000E-0001", -0.88},
    {"000123.4500", 123.45},
    {"", 0},
    {"     ", 0},
    // Correct rounding: the halfway point between 2^53 and 2^53 + 2 goes to
    // the even neighbour, a digit far behind it decides otherwise.
    {"9007199254740993", 9007199254740992.0},
    {"9007199254740993.0000000000000000000000000001", 9007199254740994.0},
    {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
    // Limits of the double range.
    {"1.7976931348623157e308", DBL_MAX},
    {"1.79769313486231E+0308", 1.79769313486231e308},
    {"2.2250738585072014e-308", DBL_MIN},
    {"4.94065645841247E-0324", std::numeric_limits<double>::denorm_min()},
    {"1e-310", 1e-310},
    {"1e-400", 0},               // below the smallest subnormal: 0, no failure
    {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
    {"123e-99999999999999999999", 0},
    {"0e99999999999999999999", 0},
    {"0.0001e310", 1e306},
};

class ParseNumberValid : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberValid, GivesNearestDouble) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberValid, ::testing::ValuesIn(NumberCases));

TEST(ParseNumber, MinusKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ParseNumber("-0")));
    EXPECT_TRUE(std::signbit(ParseNumber("-1e-400")));
    EXPECT_FALSE(std::signbit(ParseNumber("0")));
}

TEST(ParseNumber, RefusesTextsOutsideTheSyntax) {
    const char* invalid[] = {
        "0,77", "abc", "1.2.3", "inf", "-inf", "nan", "NaN", "0x10", "1e5.0",
        " 7.7e-1 ",  // trailing blank
        "7.7e-1 ", "1 2", "\t1", "1\t", "-", "+", ".", "-.", "e5", ".e5", "1e", "1e+",
        "1e-", "--1", "+-1", "- 1", "1,5e2", "1..", "1d5"};
    for (const char* text : invalid) {
        SCOPED_TRACE(std::string("\"") + text + '"');
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const Failure& f) {
            EXPECT_STREQ(f.what(), "Invalid numeric input");
            EXPECT_EQ(f.kind(), FailureKind::InvalidNumericInput);
        }
    }
}

TEST(ParseNumber, MagnitudeBeyondTheDoubleRangeOverflows) {
    const char* tooLarge[] = {"1e400", "-1e400", "1.7976931348623159e308",
                              "1.79769313486232E+0308", "0.001e312", "1e99999999999999999999",
                              "100000000000000000000e300"};
    for (const char* text : tooLarge) {
        SCOPED_TRACE(text);
        try {
            ParseNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const Failure& f) {
            EXPECT_STREQ(f.what(), "Floating point overflow");
            EXPECT_EQ(f.kind(), FailureKind::Overflow);
        }
    }
}

TEST(ParseCount, ReadsSignAndDigits) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"2", 2},   {"  2", 2},   {"+3", 3},          {"-1", -1},
                 {"007", 7}, {"", 0},      {"   ", 0},         {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + '"');
        EXPECT_EQ(ParseCount(c.text), c.value);
    }
}

TEST(ParseCount, RefusesAnythingElse) {
    const char* invalid[] = {"2.0", "2 ", "abc", "-", "+", "+-1", "--1", "1e1", "0x1", "\t2",
                             "2147483648", "-2147483649", "99999999999999999999"};
    for (const char* text : invalid) {
        SCOPED_TRACE(std::string("\"") + text + '"');
        try {
            ParseCount(text);
            ADD_FAILURE() << "accepted";
        } catch (const Failure& f) {
            EXPECT_STREQ(f.what(), "Invalid numeric input");
            EXPECT_EQ(f.kind(), FailureKind::InvalidNumericInput);
        }
    }
}

struct FixedCase {
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c) {
    return os << '"' << c.text << '"';
}

const FixedCase FixedCases[] = {
    {4.92, "   4.920"},
    {37, "  37.000"},
    {-0.88, "  -0.880"},
    {0, "   0.000"},
    {0.167, "   0.167"},
    {-0.0004, "  -0.000"},     // negative, rounds to zero, keeps its sign
    {0.0625, "   0.063"},      // exact tie: away from zero
    {-0.0625, "  -0.063"},
    {2.0005, "   2.001"},      // 2.000500000000000166... lies above the half
    {1.0005, "   1.000"},      // 1.000499999999999944... lies below it
    {0.9995, "   1.000"},      // carry into the integer part
    {99999.9995, "100000.000"},
    {12345.678, "12345.678"},  // longer than eight: not cut
    {1e20, "100000000000000000000.000"},
    {1e-300, "   0.000"},
};

class FormatFixedTable : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTable, WritesThreeDecimals) {
    EXPECT_EQ(FormatFixed(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFixedTable, ::testing::ValuesIn(FixedCases));

TEST(FormatFixed, HugeValueIsWrittenInFull) {
    const std::string text = FormatFixed(DBL_MAX);
    EXPECT_EQ(text.size(), 309u + 4u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

TEST(FormatFixed, ItsTextsReadBackAsTheRoundedValue) {
    for (double x : {4.92, -0.88, 1.0 / 3.0, 12345.6784, -0.0004}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ParseNumber(FormatFixed(x)), std::round(x * 1000) / 1000);
    }
}

// The fields' text: the shortest that reads back as the same double, in the
// form one types, and for every value of the data file's 15 digits its own
// digits.
TEST(FormatShortest, ReadsBackBitForBit) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.3124, "1.3124"}, {37, "37"}, {-0.88, "-0.88"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e-5, "1e-5"}, {1.5e20, "1.5e20"}, {-2.5e-300, "-2.5e-300"},
        {-0.0, "-0"}, {0.0, "0"}, {DBL_MAX, "1.7976931348623157e308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = FormatShortest(c.value);
        EXPECT_EQ(text, c.text);
        const double back = ParseNumber(text);
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0);
    }
    for (const char* dataText : {"1.31240000000000E+0000", "-8.80000000000000E-0001", "9.72700000000000E-0001",
                                 "1.23456789012345E+0010", "3.33333333333333E-0001"}) {
        const double x = ParseNumber(dataText);
        const std::string written = FormatScientific(ParseNumber(FormatShortest(x)));
        EXPECT_EQ(written, (dataText[0] == '-' ? "" : " ") + std::string(dataText));
    }
}

// The report's values: three decimals where they read back exactly, all the
// digits where not.
TEST(FormatFixedExact, ThreeDecimalsOnlyWhereExact) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{4.92, "   4.920"}, {-0.88, "  -0.880"}, {1.3124, "  1.3124"}, {-12.3456, "-12.3456"},
                 {1e-5, "    1e-5"}, {-0.0, "      -0"}, {1234567.125, "1234567.125"}, {0.0004, "  0.0004"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = FormatFixedExact(c.value);
        EXPECT_EQ(text, c.text);
        const double back = ParseNumber(text);
        EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0);
    }
}

TEST(FormatDecimal, WidthAndDecimalsOfTheListing) {
    const struct {
        double value;
        int decimals;
        int width;
        const char* text;
    } cases[] = {
        {2.5, 5, 8, " 2.50000"},
        {-2.5, 5, 8, "-2.50000"},
        {250, 5, 8, "250.00000"},
        {-10, 5, 8, "-10.00000"},
        {0, 5, 8, " 0.00000"},
        {0.1, 3, 6, " 0.100"},
        {0, 3, 6, " 0.000"},
        {1.0000000000000007, 3, 6, " 1.000"},  // accumulated span coordinate at the tip
        {0.000005, 5, 8, " 0.00001"},          // 5.00000000000000040...e-06: above the half
        {0.000035, 5, 8, " 0.00003"},          // 3.49999999999999...e-05: below it
        {-0.000004, 5, 8, "-0.00000"},
        {7.5, 0, 3, "  8"},                    // no decimals: no point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatDecimal(c.value, c.decimals, c.width), c.text);
    }
}

TEST(FormatCount, PadsToThree) {
    EXPECT_EQ(FormatCount(2), "  2");
    EXPECT_EQ(FormatCount(0), "  0");
    EXPECT_EQ(FormatCount(-1), " -1");
    EXPECT_EQ(FormatCount(1234), "1234");
    EXPECT_EQ(FormatCount(INT32_MIN), "-2147483648");
    EXPECT_EQ(ParseCount(FormatCount(-7)), -7);
}

struct ScientificCase {
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const ScientificCase& c) {
    return os << '"' << c.text << '"';
}

const ScientificCase ScientificCases[] = {
    {4.92, " 4.92000000000000E+0000"},
    {37, " 3.70000000000000E+0001"},
    {0.167, " 1.67000000000000E-0001"},
    {-0.88, "-8.80000000000000E-0001"},
    {0, " 0.00000000000000E+0000"},
    {-0.0, " 0.00000000000000E+0000"},  // zero is zero, whatever its sign bit
    {1234567890123455.0, " 1.23456789012346E+0015"},
    {1234567890123445.0, " 1.23456789012345E+0015"},  // tie on an even digit: still away
    {1.0000000000000051, " 1.00000000000001E+0000"},
    {1.0000000000000049, " 1.00000000000000E+0000"},
    {1.0 / 3.0, " 3.33333333333333E-0001"},
    {2.0 / 3.0, " 6.66666666666667E-0001"},
    {9.9999999999999947, " 9.99999999999999E+0000"},  // 9.99999999999999467...
    {9.9999999999999964, " 1.00000000000000E+0001"},  // 9.99999999999999644...: carry
    {-999999999999999.5, "-1.00000000000000E+0015"},
    {1e-300, " 1.00000000000000E-0300"},
    {1e300, " 1.00000000000000E+0300"},
    {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
    {DBL_MIN, " 2.22507385850720E-0308"},
    // Rounded up it would read back as an overflow; written rounded down.
    {DBL_MAX, " 1.79769313486231E+0308"},
    {-DBL_MAX, "-1.79769313486231E+0308"},
    {1.79769313486231e308, " 1.79769313486231E+0308"},
};

class FormatScientificTable : public ::testing::TestWithParam<ScientificCase> {};

TEST_P(FormatScientificTable, WritesTwentyThreeCharacters) {
    const std::string text = FormatScientific(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(text.size(), 23u);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatScientificTable, ::testing::ValuesIn(ScientificCases));

TEST(FormatScientific, ReadsBackWithFifteenDigits) {
    // Values of at most 15 significant digits come back unchanged, with
    // their sign; every finite double's text is readable.
    for (double x : {4.92, -0.88, 0.447, 123456789012345.0, 1e-300, 9.99999999999999e307, 0.0,
                     DBL_MAX, std::numeric_limits<double>::denorm_min(),
                     -std::numeric_limits<double>::denorm_min()}) {
        SCOPED_TRACE(x);
        const double back = ParseNumber(FormatScientific(x));
        if (x != DBL_MAX) {
            EXPECT_EQ(back, x);
        }
        EXPECT_EQ(std::signbit(back), std::signbit(x));
    }
    EXPECT_EQ(ParseNumber(FormatScientific(DBL_MAX)), 1.79769313486231e308);
    // -0.0 is written as zero and comes back as +0.0.
    EXPECT_FALSE(std::signbit(ParseNumber(FormatScientific(-0.0))));
}

}  // namespace
