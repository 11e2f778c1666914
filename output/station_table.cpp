#include "output/station_table.h"

std::string DiagramUnit(const Diagram& diagram) {
    const std::string title = diagram.title2;
    const std::size_t comma = title.rfind(',');
    if (comma == std::string::npos) return {};
    const std::size_t first = title.find_first_not_of(' ', comma + 1);
    if (first == std::string::npos) return {};
    const std::size_t last = title.find_last_not_of(' ');
    return title.substr(first, last - first + 1);
}

std::string ColumnHeader(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + ", " + unit;
}

Table StationTable(std::size_t stations, double span, const std::vector<StationColumn>& columns) {
    Table table;
    table.header = {"k", "Z", "Z, м"};
    for (const StationColumn& column : columns) table.header.push_back(ColumnHeader(column.name, column.unit));
    table.rows.reserve(stations);
    for (std::size_t k = 0; k < stations; ++k) {
        std::vector<TableCell>& row = table.rows.emplace_back();
        row.reserve(table.header.size());
        row.push_back(TableCell::Of(static_cast<double>(k)));
        row.push_back(TableCell::Decimal(StationFraction(static_cast<int>(k))));
        // The station's distance from the root in metres, k/1000 × Span / 2.
        row.push_back(TableCell::Of(static_cast<double>(static_cast<long double>(k) * span / 2000)));
        for (const StationColumn& column : columns)
            row.push_back(k < column.values.size() ? TableCell::Of(column.values[k]) : TableCell{});
    }
    return table;
}

std::vector<StationColumn> DiagramColumns(const WingModel& m) {
    std::vector<StationColumn> columns;
    for (const Diagram& d : Diagrams) columns.push_back({d.symbol, DiagramUnit(d), d.values(m)});
    return columns;
}

Table ListingTable(const StationColumn& column) {
    Table table;
    table.header = {"Z", ColumnHeader(column.name, column.unit)};
    for (std::size_t k = 0; k < column.values.size(); k += 100)
        table.rows.push_back({TableCell::Decimal(StationFraction(static_cast<int>(k))), TableCell::Of(column.values[k])});
    return table;
}
