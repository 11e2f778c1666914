// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/span_loading_lines.h"

#include <charconv>

#include "input/span_loading_lines.h"

namespace {

// The shortest text that reads back to the same double.
std::string Shortest(double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string SpanLoadingLines(const SpanLoading& loading) {
    if (loading.Method == SpanLoadingMethod::Typed) return {};
    std::string text(SpanLoadingMarker);
    text += "\r\nmethod=";
    text += SpanLoadingMethodName(loading.Method);
    text += "\r\n";
    if (loading.Method == SpanLoadingMethod::LiftingLine) {
        text += "twist=" + Shortest(loading.Twist) + "\r\n";
        text += "lift-slope=" + Shortest(loading.SectionLiftSlope) + "\r\n";
        text += "cl=" + Shortest(loading.WingLiftCoefficient) + "\r\n";
    }
    if (loading.Method == SpanLoadingMethod::Imported)
        for (const SpanLoadingPoint& p : loading.Table) text += "point=" + Shortest(p.Z) + " " + Shortest(p.Value) + "\r\n";
    return text;
}
