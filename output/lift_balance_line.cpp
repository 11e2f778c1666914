// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/lift_balance_line.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "input/conversions.h"

namespace {

constexpr const char* MinusSign = "\u2212";

// The longest fixed-point figure, sign aside, that a line shows; a larger
// magnitude (weights of 1e300 t give 300 digits) is shown as "1.000e300".
constexpr std::size_t MaxFixedCharacters = 16;

// d.ddd…e±N with `decimals` digits after the point, as FormatShortest writes
// exponents: no "+" and no leading zeros ("1.500e20", "-2.000e300").
std::string ScientificText(double x, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", decimals, x);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-"));
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

// Fixed point with the minus sign for negative values; a value that rounds
// to zero is shown without a sign. Past MaxFixedCharacters the scientific form.
std::string Signed(double x, int decimals, bool plus = false) {
    std::string text = FormatDecimal(x, decimals, 0);
    if (std::isfinite(x) && text.size() - (text.front() == '-') > MaxFixedCharacters)
        text = ScientificText(x, decimals);
    const bool negative = text.front() == '-';
    if (negative) text.erase(0, 1);
    if (text.find_first_not_of("0.") == std::string::npos) return text;
    if (negative) return MinusSign + text;
    return plus ? "+" + text : text;
}

}  // namespace

std::string LiftBalanceLine(const LiftBalance& b) {
    std::string line = "Подъёмная сила полукрыла QA(0) = " + Signed(b.HalfWingLift, 3) +
                       " Т; n·f·G/2 = " + Signed(b.HalfDesignLoad, 3) + " Т";
    if (b.DeparturePercent) line += " (" + Signed(*b.DeparturePercent, 2, true) + " %)";
    return line;
}

std::string LiftBalanceNote(const LiftBalance& b) {
    if (!b.Marked) return {};
    std::string note =
        "Подъёмная сила полукрыла QA(0) равна n·f·G/2, умноженному на интеграл относительной "
        "циркуляции (с поправкой на стреловидность) по полуразмаху.";
    if (b.CirculationIntegral && b.DeparturePercent)
        note += " Здесь этот интеграл равен " + Signed(*b.CirculationIntegral, 4) +
                ", а не 1: подъёмная сила и разгрузка от веса крыла на " +
                Signed(std::fabs(*b.DeparturePercent), 2) + " % " +
                (*b.DeparturePercent < 0 ? "меньше" : "больше") + ", чем при интеграле, равном 1.";
    note += " Проверьте значения циркуляции, если это не задумано.";
    return note;
}
