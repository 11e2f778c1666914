#include "output/station_table.h"

#include <charconv>

std::string DiagramUnit(const Diagram& diagram) {
    const std::string title = diagram.title2;
    const std::size_t comma = title.rfind(',');
    if (comma == std::string::npos) return {};
    const std::size_t first = title.find_first_not_of(' ', comma + 1);
    if (first == std::string::npos) return {};
    const std::size_t last = title.find_last_not_of(' ');
    return title.substr(first, last - first + 1);
}

std::string TableNumber(double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

std::string StationTable(std::span<const double> z, double span,
                         const std::vector<StationColumn>& columns, char separator) {
    std::string out;
    out.reserve((columns.size() + 3) * 24 * (z.size() + 1));
    out.append("k").append(1, separator).append("Z").append(1, separator).append("Z, м");
    for (const StationColumn& column : columns) {
        out += separator;
        out.append(column.name);
        if (!column.unit.empty()) out.append(", ").append(column.unit);
    }
    out += '\n';

    for (std::size_t k = 0; k < z.size(); ++k) {
        out.append(std::to_string(k)).append(1, separator).append(TableNumber(z[k]));
        // The station's distance from the root in metres, Z × Span / 2.
        const double metres = static_cast<double>(static_cast<long double>(z[k]) * span / 2);
        out.append(1, separator).append(TableNumber(metres));
        for (const StationColumn& column : columns) {
            out += separator;
            if (k < column.values.size()) out.append(TableNumber(column.values[k]));
        }
        out += '\n';
    }
    return out;
}
