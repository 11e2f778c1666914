// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between the texts of the edit fields and numbers, shared by the
// dialogs, the data file, the input report and the diagram listings. The
// decimal point is always ".", whatever the locale.

#include <cstdint>
#include <string>
#include <string_view>

// An ASCII decimal digit, whatever the locale.
inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// A double from an edit text: leading blanks, optional sign, digits with an
// optional "." fraction, optional exponent, nothing after. Empty or blanks
// only give 0. Throws Failure "Invalid numeric input" for any other text and
// "Floating point overflow" for a magnitude beyond the double range.
double ParseNumber(std::string_view text);

// A 32-bit integer from an edit text: leading blanks, optional sign, digits.
// Empty or blanks only give 0. Throws Failure "Invalid numeric input" for any
// other text or a value outside the 32-bit range.
std::int32_t ParseCount(std::string_view text);

// Fixed point with three decimals (halves away from zero, from the exact
// binary value), right-aligned in at least eight characters; "-0.000" keeps
// the sign of a small negative value.
std::string FormatFixed(double x);

// The shortest text that ParseNumber reads back as the same double, as one
// would type it: "1.3124", "37", "-0.5", "1e-5", "1.5e20", "-0" for -0.0.
// Every value that the data file keeps (15 significant digits) comes out
// with its own digits. "NAN", "INF" or "-INF" for a value that is not finite.
std::string FormatShortest(double x);

// FormatFixed when its three decimals read back as x itself (4.92 as
// "   4.920"); otherwise the FormatShortest text, right-aligned in at least
// eight characters ("  1.3124"). Either reads back as x bit for bit.
std::string FormatFixedExact(double x);

// Decimal digits right-aligned in at least three characters.
std::string FormatCount(std::int32_t n);

// Fixed point with the given decimals, right-aligned in at least `width`
// characters, never cut; halves away from zero from the exact binary value.
std::string FormatDecimal(double x, int decimals, int width);

// The 23-character form of the data file: "-" for a negative value or a
// blank (-0.0 too), d.dddddddddddddd (15 significant digits, halves away from
// zero), "E", exponent sign and four exponent digits.
std::string FormatScientific(double x);
