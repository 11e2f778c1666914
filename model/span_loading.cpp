// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/span_loading.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<SpanLoadingMethod, std::string_view>, 5> Names = {{
    {SpanLoadingMethod::Typed, "typed"},
    {SpanLoadingMethod::Elliptic, "elliptic"},
    {SpanLoadingMethod::Schrenk, "schrenk"},
    {SpanLoadingMethod::LiftingLine, "lifting-line"},
    {SpanLoadingMethod::Imported, "imported"},
}};

}  // namespace

std::string_view SpanLoadingMethodName(SpanLoadingMethod method) {
    for (const auto& [m, name] : Names)
        if (m == method) return name;
    return "typed";
}

bool SpanLoadingMethodFromName(std::string_view name, SpanLoadingMethod& method) {
    for (const auto& [m, n] : Names)
        if (n == name) {
            method = m;
            return true;
        }
    return false;
}
