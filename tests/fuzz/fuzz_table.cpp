// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the table writer (CsvText, TabText, TableNumber) on any
// cells. The input is split at 0x1F bytes into fields; its first byte gives
// the number of columns (1 to 8), the first fields are the header, the rest
// fill rows (the last may be short). A field that starts with '#' and has
// eight bytes after it is a number of those bytes, any other field a text.
//
// The CSV, read back as RFC 4180, gives every record as many fields as the
// header, the header and every text exactly, an empty field for an empty
// cell, and for a number a text that strtod reads as the same double (minus
// zero as 0). The tab text has one line per row, each with as many tabs as
// the header has columns less one. A finite number's TableNumber reads back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "output/table.h"
#include "tests/fuzz/fuzz_checks.h"

namespace {

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\x1f', start);
        fields.emplace_back(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

TableCell CellOf(const std::string& field) {
    if (field.size() == 9 && field[0] == '#') {
        double x = 0;
        std::memcpy(&x, field.data() + 1, sizeof x);
        if (std::isfinite(x)) return TableCell::Of(x);
    }
    if (field.empty()) return TableCell{};
    return TableCell::Of(field);
}

// RFC 4180 records: quoted fields with doubled quotes, CR LF after each.
std::vector<std::vector<std::string>> ReadCsv(std::string_view csv) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t i = 0;
    while (i < csv.size()) {
        if (csv[i] == '"') {
            ++i;
            for (;;) {
                FUZZ_CHECK(i < csv.size(), "a quoted field runs to the end");
                if (csv[i] == '"') {
                    if (i + 1 < csv.size() && csv[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += csv[i++];
            }
        }
        while (i < csv.size() && csv[i] != ',' && csv[i] != '\r') {
            FUZZ_CHECK(csv[i] != '"' && csv[i] != '\n', "a bare quote or line end in a field");
            field += csv[i++];
        }
        FUZZ_CHECK(i < csv.size(), "the last record has no CR LF");
        record.push_back(std::move(field));
        field.clear();
        if (csv[i] == ',') {
            ++i;
            continue;
        }
        FUZZ_CHECK(i + 1 < csv.size() && csv[i + 1] == '\n', "CR without LF");
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

void CheckNumberText(const std::string& text, double x) {
    FUZZ_CHECK(!text.empty() && text.find_first_not_of("0123456789.e-+") == std::string::npos,
               "number text \"" + Printable(text) + "\"");
    char* end = nullptr;
    const double back = std::strtod(text.c_str(), &end);
    FUZZ_CHECK(end == text.c_str() + text.size(), "strtod stops early in \"" + text + "\"");
    FUZZ_CHECK(back == x && !std::signbit(back) == (!std::signbit(x) || x == 0), "\"" + text + "\" reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t columns = 1 + data[0] % 8;
    const std::vector<std::string> fields = Split(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    Table table;
    std::size_t f = 0;
    for (; f < fields.size() && table.header.size() < columns; ++f) table.header.push_back(fields[f]);
    while (table.header.size() < columns) table.header.emplace_back();
    for (; f < fields.size(); ++f) {
        if (table.rows.empty() || table.rows.back().size() == columns) table.rows.emplace_back();
        table.rows.back().push_back(CellOf(fields[f]));
    }

    for (const auto& row : table.rows)
        for (const TableCell& cell : row)
            if (cell.kind == TableCell::Kind::Number) CheckNumberText(TableNumber(cell.number), cell.number);

    const std::string csv = CsvText(table, ByteOrderMark::With);
    FUZZ_CHECK(csv.rfind("\xEF\xBB\xBF", 0) == 0, "no byte-order mark");
    const auto records = ReadCsv(std::string_view(csv).substr(3));
    FUZZ_CHECK(records.size() == 1 + table.rows.size(), "records " + std::to_string(records.size()));
    FUZZ_CHECK(records[0] == table.header, "the header reads back otherwise");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto& record = records[r + 1];
        FUZZ_CHECK(record.size() == columns, "record " + std::to_string(r) + " has " + std::to_string(record.size()));
        for (std::size_t c = 0; c < columns; ++c) {
            const TableCell cell = c < table.rows[r].size() ? table.rows[r][c] : TableCell{};
            switch (cell.kind) {
                case TableCell::Kind::Empty: FUZZ_CHECK(record[c].empty(), "empty cell as " + Printable(record[c])); break;
                case TableCell::Kind::Text: FUZZ_CHECK(record[c] == cell.text, "text " + Printable(cell.text)); break;
                case TableCell::Kind::Number: CheckNumberText(record[c], cell.number); break;
            }
        }
    }

    const std::string tabs = TabText({&table});
    std::size_t lines = 0, start = 0;
    while (start < tabs.size()) {
        const std::size_t end = tabs.find('\n', start);
        FUZZ_CHECK(end != std::string::npos, "the tab text ends without a line end");
        const std::string_view line(tabs.data() + start, end - start);
        std::size_t cells = 1;
        for (char ch : line) cells += ch == '\t';
        FUZZ_CHECK(cells == columns, "a tab line of " + std::to_string(cells) + " cells");
        FUZZ_CHECK(line.find('\r') == std::string_view::npos, "a CR inside a tab line");
        ++lines;
        start = end + 1;
    }
    FUZZ_CHECK(lines == 1 + table.rows.size(), "tab lines " + std::to_string(lines));
    return 0;
}
