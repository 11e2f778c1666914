// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any text as an edit field may hold it, converted as a number
// (ParseNumber) and as a count (ParseCount).
//
// A refused text carries one of the refusal texts, and only a text that the
// C library's strtod / strtoll would not read whole (or that uses what the
// field syntax leaves out: hexadecimal, "inf", tabs) is refused. An accepted
// text gives the value strtod gives, finite, and the value comes back from
// its 23-character data-file line: the same double when it has at most 15
// significant digits, otherwise that line again. Its fixed-point texts (input
// report, listings) read back within half their last decimal.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "input/conversions.h"
#include "model/failure.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

// What the edit field's syntax is made of; over these characters it and
// strtod's decimal syntax agree exactly.
constexpr std::string_view NumberAlphabet = "0123456789+-.eE";
constexpr std::string_view CountAlphabet = "0123456789+-";

bool OnlyOf(std::string_view text, std::string_view alphabet) {
    return text.find_first_not_of(alphabet) == std::string_view::npos;
}

std::string_view AfterBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string Describe(std::string_view text, double x) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return "text \"" + Printable(text) + "\" value " + std::string(buffer, end);
}

// Significant digits of the shortest text that reads back as x.
int ShortestDigits(double x) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific).ptr;
    int digits = 0;
    for (const char* c = buffer; c < end && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') ++digits;
    return digits;
}

bool LooksLikeDataFileLine(const std::string& line, double x) {
    // sign or blank, d.dddddddddddddd, E, exponent sign, four digits
    if (line.size() != 23) return false;
    if (line[0] != (x < 0 ? '-' : ' ')) return false;  // -0.0 is written as zero
    for (std::size_t i = 1; i < 23; ++i) {
        const char c = line[i];
        const bool digit = c >= '0' && c <= '9';
        if (i == 2 ? c != '.' : i == 17 ? c != 'E' : i == 18 ? (c != '+' && c != '-') : !digit) return false;
    }
    return (line[1] != '0') == (x != 0);
}

void CheckAcceptedNumber(std::string_view text, double x) {
    FUZZ_CHECK(std::isfinite(x), Describe(text, x));

    // The same value as the C library's correctly rounded reading.
    const std::string rest(AfterBlanks(text));
    if (rest.empty()) {
        FUZZ_CHECK(x == 0 && !std::signbit(x), Describe(text, x));
    } else if (rest.find('\0') == std::string::npos) {
        char* end = nullptr;
        const double reference = std::strtod(rest.c_str(), &end);
        FUZZ_CHECK(end == rest.c_str() + rest.size(), "strtod stops early: " + Describe(text, x));
        FUZZ_CHECK(reference == x && std::signbit(reference) == std::signbit(x),
                   Describe(text, x) + " strtod " + Describe(text, reference));
    }

    // Through the data file and back.
    const std::string line = FormatScientific(x);
    FUZZ_CHECK(LooksLikeDataFileLine(line, x), Describe(text, x) + " line \"" + line + "\"");
    double back = 0;
    try {
        back = ParseNumber(line);
    } catch (const Failure& f) {
        FuzzFailure("the data-file line reads back", Describe(text, x) + " line \"" + line + "\": " + f.what());
    }
    if (ShortestDigits(x) <= 15) {
        FUZZ_CHECK(back == x, Describe(text, x) + " line \"" + line + "\" reads " + Describe(line, back));
    } else {
        FUZZ_CHECK(FormatScientific(back) == line, Describe(text, x) + " line \"" + line + "\" then \"" +
                                                       FormatScientific(back) + "\"");
        const long double error = std::fabs(static_cast<long double>(back) - x);
        FUZZ_CHECK(error <= std::fabs(static_cast<long double>(x)) * 1e-14L +
                                std::numeric_limits<double>::denorm_min(),
                   Describe(text, x) + " line \"" + line + "\"");
    }

    // The fixed-point texts of the input report (3 decimals) and of the
    // diagram listings (5 decimals).
    for (const int decimals : {3, 5}) {
        const std::string fixed = decimals == 3 ? FormatFixed(x) : FormatDecimal(x, 5, 8);
        FUZZ_CHECK(fixed.size() >= 8, Describe(text, x) + " fixed \"" + fixed + "\"");
        double read = 0;
        try {
            read = ParseNumber(fixed);
        } catch (const Failure& f) {
            FuzzFailure("the fixed-point text reads back", Describe(text, x) + " \"" + fixed + "\": " + f.what());
        }
        const long double halfUnit = 0.5L * std::pow(10.0L, -decimals);
        const long double error = std::fabs(static_cast<long double>(read) - x);
        FUZZ_CHECK(error <= halfUnit * (1 + 1e-9L) + std::fabs(static_cast<long double>(x)) * 0x1p-52L,
                   Describe(text, x) + " fixed \"" + fixed + "\"");
    }
}

void CheckRefusedNumber(std::string_view text, const std::string& failure) {
    FUZZ_CHECK(IsNumberRefusal(failure), "text \"" + Printable(text) + "\" refused with: " + failure);
    const std::string rest(AfterBlanks(text));
    if (!OnlyOf(rest, NumberAlphabet)) return;
    errno = 0;
    char* end = nullptr;
    const double reference = std::strtod(rest.c_str(), &end);
    const bool readWhole = !rest.empty() && end == rest.c_str() + rest.size();
    if (failure == FailureText::Overflow) {
        FUZZ_CHECK(readWhole && std::isinf(reference),
                   "overflow refused, strtod: " + Describe(text, reference));
    } else {
        FUZZ_CHECK(!readWhole, "refused as invalid, strtod reads it whole: " + Describe(text, reference));
    }
}

void CheckNumber(std::string_view text) {
    double x = 0;
    try {
        x = ParseNumber(text);
    } catch (const Failure& f) {
        CheckRefusedNumber(text, f.what());
        return;
    }
    CheckAcceptedNumber(text, x);
}

void CheckCount(std::string_view text) {
    const std::string rest(AfterBlanks(text));
    std::int32_t n = 0;
    try {
        n = ParseCount(text);
    } catch (const Failure& f) {
        FUZZ_CHECK(IsCountRefusal(f.what()), "count \"" + Printable(text) + "\" refused with: " + f.what());
        if (!OnlyOf(rest, CountAlphabet) || rest.empty()) return;
        errno = 0;
        char* end = nullptr;
        const long long reference = std::strtoll(rest.c_str(), &end, 10);
        const bool fits = errno == 0 && reference >= std::numeric_limits<std::int32_t>::min() &&
                          reference <= std::numeric_limits<std::int32_t>::max();
        FUZZ_CHECK(end != rest.c_str() + rest.size() || !fits,
                   "count \"" + Printable(text) + "\" refused, strtoll reads " + std::to_string(reference));
        return;
    }
    if (rest.empty()) {
        FUZZ_CHECK(n == 0, "blank count \"" + Printable(text) + "\" gives " + std::to_string(n));
    } else {
        char* end = nullptr;
        const long long reference = std::strtoll(rest.c_str(), &end, 10);
        FUZZ_CHECK(end == rest.c_str() + rest.size() && reference == n,
                   "count \"" + Printable(text) + "\" gives " + std::to_string(n) + ", strtoll " +
                       std::to_string(reference));
    }
    // The data file writes a count as its digits alone, the dialogs and the
    // report right-aligned in three characters; both read back.
    for (const std::string& form : {std::to_string(n), FormatCount(n)}) {
        std::int32_t back = 0;
        try {
            back = ParseCount(form);
        } catch (const Failure& f) {
            FuzzFailure("the count's text reads back", "\"" + form + "\": " + f.what());
        }
        FUZZ_CHECK(back == n, "count " + std::to_string(n) + " as \"" + form + "\" reads " + std::to_string(back));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckNumber(text);
    CheckCount(text);
    return 0;
}
