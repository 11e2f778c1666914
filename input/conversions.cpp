// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/conversions.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "model/failure.h"

// Every conversion here works on the digits itself and uses std::from_chars /
// std::to_chars only: the C library's number functions follow the locale that
// the windowing toolkit installs, which could turn the decimal point into a
// comma.

namespace {

std::size_t SkipBlanks(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos;
}

[[noreturn]] void ThrowInvalid() { throw Failure(FailureKind::InvalidNumericInput); }

// The exact decimal expansion of a finite, non-negative double: its
// significant digits (no leading zeros, the first is not 0 unless the value is
// 0) and the decimal exponent of the first digit. A double is M * 2^q with an
// integer M below 2^53, so its expansion ends after at most -q fractional
// digits; asking to_chars for that many digits gives the value exactly.
struct ExactDigits {
    std::string digits;
    int exponent = 0;
};

ExactDigits ExpandExactly(double ax) {
    ExactDigits out;
    if (ax == 0) {
        out.digits = "0";
        return out;
    }
    int binaryExponent = 0;
    std::frexp(ax, &binaryExponent);  // ax = f * 2^e, 0.5 <= f < 1
    const int q = binaryExponent - 53;  // ax = M * 2^q with M < 2^53
    // Significant digits of M * 2^q: those of M (at most 16) plus, for q < 0,
    // one per factor 5 in 10^-q / 2^-q, or the integer's length for q >= 0.
    int precision = 0;
    if (q < 0)
        precision = 17 + static_cast<int>(std::ceil(-q * 0.69897000433601886)) + 1;
    else
        precision = static_cast<int>(std::ceil((53 + q) * 0.30102999566398120)) + 1;

    std::string buffer(static_cast<std::size_t>(precision) + 16, '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), ax,
                                std::chars_format::scientific, precision);
    // "d.ddd...e+XX"
    const char* p = buffer.data();
    const char* end = result.ptr;
    const char* e = p;
    while (e < end && *e != 'e') ++e;
    out.digits.reserve(static_cast<std::size_t>(e - p));
    for (const char* c = p; c < e; ++c)
        if (*c != '.') out.digits.push_back(*c);
    int exponent = 0;
    const char* expStart = e + 1;
    if (expStart < end && *expStart == '+') ++expStart;
    std::from_chars(expStart, end, exponent);
    out.exponent = exponent;
    return out;
}

// Adds one unit in the last place of a string of decimal digits; returns true
// when the carry runs out of the string (all nines became zeros).
bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string NonFiniteText(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

}  // namespace

double ParseNumber(std::string_view text) {
    std::size_t pos = SkipBlanks(text);
    if (pos == text.size()) return 0;

    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t numberStart = pos;

    std::size_t integerDigits = 0;
    while (pos < text.size() && IsDecimalDigit(text[pos])) ++pos, ++integerDigits;
    std::size_t fractionDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDecimalDigit(text[pos])) ++pos, ++fractionDigits;
    }
    if (integerDigits + fractionDigits == 0) ThrowInvalid();
    const std::size_t mantissaEnd = pos;

    // The exponent, saturated: beyond a few thousand the value is 0 or
    // infinite anyway, and only its sign matters for telling which.
    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        std::size_t exponentDigits = 0;
        while (pos < text.size() && IsDecimalDigit(text[pos])) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[pos] - '0');
            ++pos, ++exponentDigits;
        }
        if (exponentDigits == 0) ThrowInvalid();
        if (exponentNegative) exponent = -exponent;
    }
    if (pos != text.size()) ThrowInvalid();

    const char* first = text.data() + numberStart;
    const char* last = text.data() + text.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars gives the correctly rounded value for every result that is
        // finite and non-zero, subnormals included; it refuses (leaving value
        // untouched) what rounds to infinity or to zero. Which of the two it is
        // follows from the decimal exponent of the first non-zero digit.
        std::size_t firstNonZero = 0;
        long long leadingExponent = static_cast<long long>(integerDigits) - 1;
        for (std::size_t i = numberStart; i < mantissaEnd; ++i) {
            if (text[i] == '.') continue;
            if (text[i] != '0') break;
            ++firstNonZero;
        }
        leadingExponent -= static_cast<long long>(firstNonZero);
        if (leadingExponent + exponent >= 0) throw Failure(FailureKind::Overflow);
        value = 0;
    } else if (result.ec != std::errc() || result.ptr != last) {
        ThrowInvalid();
    }
    return negative ? -value : value;
}

std::int32_t ParseCount(std::string_view text) {
    std::size_t pos = SkipBlanks(text);
    if (pos == text.size()) return 0;
    // from_chars takes "-" but not "+".
    if (text[pos] == '+') {
        ++pos;
        if (pos < text.size() && text[pos] == '-') ThrowInvalid();
    }
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    std::int32_t value = 0;
    const auto result = std::from_chars(first, last, value, 10);
    if (result.ec != std::errc() || result.ptr != last) ThrowInvalid();
    return value;
}

std::string FormatDecimal(double x, int decimals, int width) {
    if (!std::isfinite(x)) return PadLeft(NonFiniteText(x), width);
    const ExactDigits exact = ExpandExactly(std::fabs(x));

    // Split the exact expansion into integer and fraction digits.
    std::string integerPart;
    std::string fraction;
    const long long pointPosition = static_cast<long long>(exact.exponent) + 1;
    if (exact.digits == "0") {
        integerPart = "0";
    } else if (pointPosition <= 0) {
        integerPart = "0";
        fraction.assign(static_cast<std::size_t>(-pointPosition), '0');
        fraction += exact.digits;
    } else if (pointPosition >= static_cast<long long>(exact.digits.size())) {
        integerPart = exact.digits;
        integerPart.append(static_cast<std::size_t>(pointPosition) - exact.digits.size(), '0');
    } else {
        integerPart = exact.digits.substr(0, static_cast<std::size_t>(pointPosition));
        fraction = exact.digits.substr(static_cast<std::size_t>(pointPosition));
    }

    // Halves away from zero on the exact magnitude: round up when the first
    // dropped digit is 5 or more.
    const std::size_t kept = static_cast<std::size_t>(decimals);
    const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    if (roundUp) {
        std::string all = integerPart + fraction;
        if (IncrementDigits(all)) all.insert(all.begin(), '1');
        integerPart = all.substr(0, all.size() - kept);
        fraction = all.substr(all.size() - kept);
    }

    std::string text;
    if (x < 0) text.push_back('-');
    text += integerPart;
    if (decimals > 0) {
        text.push_back('.');
        text += fraction;
    }
    return PadLeft(std::move(text), width);
}

std::string FormatFixed(double x) { return FormatDecimal(x, 3, 8); }

std::string FormatShortest(double x) {
    if (!std::isfinite(x)) return NonFiniteText(x);
    // Fixed notation from a ten-thousandth to below 1e16, as one types such
    // values ("0.0004", not "4e-4"); an exponent beyond.
    const double magnitude = std::fabs(x);
    const bool fixed = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      fixed ? std::chars_format::fixed : std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    // "1e-05" and "1e+20" as one would type them: "1e-5", "1e20".
    if (std::size_t at = text.find('e'); at != std::string::npos) {
        ++at;
        if (text[at] == '+') text.erase(at, 1);
        if (text[at] == '-') ++at;
        while (at + 1 < text.size() && text[at] == '0') text.erase(at, 1);
    }
    return text;
}

std::string FormatFixedExact(double x) {
    std::string fixed = FormatFixed(x);
    if (std::isfinite(x)) {
        const double back = ParseNumber(fixed);
        if (back == x && std::signbit(back) == std::signbit(x)) return fixed;
    }
    return PadLeft(FormatShortest(x), 8);
}

std::string FormatCount(std::int32_t n) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return PadLeft(std::string(buffer, result.ptr), 3);
}

std::string FormatScientific(double x) {
    if (!std::isfinite(x)) return PadLeft(NonFiniteText(x), 23);
    constexpr std::size_t Significant = 15;
    ExactDigits exact = ExpandExactly(std::fabs(x));

    std::string digits = exact.digits;
    int exponent = exact.exponent;
    const bool roundUp = digits.size() > Significant && digits[Significant] >= '5';
    digits.resize(Significant, '0');
    if (roundUp && IncrementDigits(digits)) {
        // 9.99...95 and up carries into the next power of ten.
        digits.insert(digits.begin(), '1');
        digits.resize(Significant);
        ++exponent;
    }
    if (exact.digits == "0") exponent = 0;
    // Rounding the largest doubles up to 15 digits would write a number beyond
    // the double range (1.79769313486232E+0308), which the file could not be
    // read back from; those few values are written rounded down instead.
    static constexpr std::string_view LargestReadable = "179769313486231";
    if (exponent == 308 && std::string_view(digits) > LargestReadable)
        digits = LargestReadable;

    // "-" for a negative value only: -0.0 is zero and is written as zero,
    // " 0.00000000000000E+0000".
    std::string text;
    text.reserve(23);
    text.push_back(x < 0 ? '-' : ' ');
    text.push_back(digits[0]);
    text.push_back('.');
    text.append(digits, 1, std::string::npos);
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, exponent < 0 ? -exponent : exponent);
    text.append(4 - static_cast<std::size_t>(result.ptr - buffer), '0');
    text.append(buffer, result.ptr);
    return text;
}
