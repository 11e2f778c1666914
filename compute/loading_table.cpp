// SPDX-License-Identifier: GPL-3.0-or-later
#include "compute/loading_table.h"
#include "model/text_language.h"

#include <cmath>
#include <string>

#include "compute/fp_store.h"
#include "model/failure.h"

namespace {

[[noreturn]] void RefuseTable(const std::string& cause) {
    throw Failure(FailureKind::SpanLoadingRefused, Translate("SpanLoading", "Распределение нагрузки по размаху не принято"))
        .WithDetail(cause);
}

struct Knot {
    Extended x, y, d;  // abscissa, value, slope
};

// The table mirrored about the root, ending at 0 at both tips.
std::vector<Knot> MirroredKnots(const std::vector<SpanLoadingPoint>& table) {
    if (table.size() < 2) RefuseTable(Translate("SpanLoading", "в таблице меньше двух точек"));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const double z = table[i].Z;
        if (!(z >= 0 && z <= 1)) RefuseTable(Translate("SpanLoading", "точка ") + std::to_string(i + 1) + Translate("SpanLoading", " лежит вне полуразмаха"));
        if (i > 0 && !(z > table[i - 1].Z))
            RefuseTable(Translate("SpanLoading", "точки ") + std::to_string(i) + Translate("SpanLoading", " и ") + std::to_string(i + 1) + Translate("SpanLoading", " не по возрастанию z"));
        if (!std::isfinite(table[i].Value)) RefuseTable(Translate("SpanLoading", "точка ") + std::to_string(i + 1) + Translate("SpanLoading", ": нагрузка не число"));
    }
    std::vector<Knot> half;
    for (const SpanLoadingPoint& p : table) half.push_back({p.Z, p.Value, 0});
    if (half.back().x < 1)
        half.push_back({1, 0, 0});
    else
        half.back().y = 0;
    std::vector<Knot> knots;
    for (auto it = half.rbegin(); it != half.rend(); ++it)
        if (it->x > 0) knots.push_back({-it->x, it->y, 0});
    knots.insert(knots.end(), half.begin(), half.end());
    return knots;
}

int Sign(Extended x) { return (x > 0) - (x < 0); }

// Fritsch-Carlson slopes: the weighted harmonic mean of the neighbouring
// secants where they agree in sign, else 0; the one-sided three-point slope,
// kept monotone, at the ends.
void SetSlopes(std::vector<Knot>& k) {
    const std::size_t n = k.size();
    std::vector<Extended> h(n - 1), delta(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        h[i] = k[i + 1].x - k[i].x;
        delta[i] = (k[i + 1].y - k[i].y) / h[i];
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (Sign(delta[i - 1]) * Sign(delta[i]) <= 0) {
            k[i].d = 0;
        } else {
            const Extended w1 = 2 * h[i] + h[i - 1];
            const Extended w2 = h[i] + 2 * h[i - 1];
            k[i].d = (w1 + w2) / (w1 / delta[i - 1] + w2 / delta[i]);
        }
    }
    auto end = [](Extended h0, Extended h1, Extended d0, Extended d1) -> Extended {
        Extended d = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
        if (Sign(d) != Sign(d0)) return 0;
        if (Sign(d0) != Sign(d1) && std::fabs(d) > std::fabs(3 * d0)) return 3 * d0;
        return d;
    };
    if (n == 2) {
        k[0].d = k[1].d = delta[0];
        return;
    }
    k[0].d = end(h[0], h[1], delta[0], delta[1]);
    k[n - 1].d = end(h[n - 2], h[n - 3], delta[n - 2], delta[n - 3]);
}

// The cubic Hermite segment between knots a and b at x.
Extended Hermite(const Knot& a, const Knot& b, Extended x) {
    const Extended h = b.x - a.x;
    const Extended t = (x - a.x) / h;
    const Extended t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * a.d + (-2 * t3 + 3 * t2) * b.y +
           (t3 - t2) * h * b.d;
}

// The exact integral of the segment from a to b.
Extended SegmentIntegral(const Knot& a, const Knot& b) {
    const Extended h = b.x - a.x;
    return h * (a.y + b.y) / 2 + h * h * (a.d - b.d) / 12;
}

}  // namespace

Distribution TableCirculation(const std::vector<SpanLoadingPoint>& table) {
    std::vector<Knot> knots = MirroredKnots(table);
    SetSlopes(knots);
    // The integral from 0 to 1: the segments right of the root, and half the
    // one that straddles it (it is even about the root).
    Extended area = 0;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        if (knots[i].x >= 0)
            area += SegmentIntegral(knots[i], knots[i + 1]);
        else if (knots[i + 1].x > 0)
            area += SegmentIntegral(knots[i], knots[i + 1]) / 2;
    }
    if (!(area > 0) || !std::isfinite(static_cast<double>(area)))
        RefuseTable(Translate("SpanLoading", "интеграл нагрузки по полуразмаху не больше нуля"));
    Distribution circulation{};
    std::size_t seg = 0;
    for (int s = 0; s < StationCount; ++s) {
        const Extended z = Extended(s) / IntervalCount;
        while (seg + 2 < knots.size() && knots[seg + 1].x < z) ++seg;
        circulation[s] = Store(Hermite(knots[seg], knots[seg + 1], z) / area);
    }
    return circulation;
}
