// SPDX-License-Identifier: GPL-3.0-or-later
// The program's tables opened by a spreadsheet in two locales: LibreOffice
// converts the CSV of a wing's stations and of an envelope, and an .xlsx
// workbook, to its own workbook, whose cells are then read back. Every
// number must arrive as a number and the Cyrillic headers intact.
//
// A CSV import is given what its dialog shows for these files: UTF-8 (the
// byte-order mark) and a comma; in the ru_RU locale, whose decimal separator
// is a comma, also the language English (USA), the import's setting for
// numbers with a point. The workbook needs no setting in any locale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "cases/envelope.h"
#include "cases/envelope_table.h"
#include "cases/load_case.h"
#include "compute/stages.h"
#include "input/default_inputs.h"
#include "output/station_table.h"
#include "output/table.h"
#include "output/table_xlsx.h"
#include "tests/core/zip_entry.h"

namespace fs = std::filesystem;

namespace {

bool LibreOfficeAvailable() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// The kinds of the cells of one sheet: "A2" -> "n" (number) or "s" (text).
std::map<std::string, std::string> CellKinds(const std::string& sheet) {
    std::map<std::string, std::string> kinds;
    const std::regex cell(R"re(<c r="([A-Z]+[0-9]+)"([^>]*)>)re");
    const std::regex type(R"re(t="([a-z]+)")re");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), cell); it != std::sregex_iterator(); ++it) {
        std::smatch t;
        const std::string attributes = (*it)[2];
        kinds[(*it)[1]] = std::regex_search(attributes, t, type) ? t[1].str() : "n";
    }
    return kinds;
}

std::string Column(std::size_t c) {
    std::string name;
    for (++c; c > 0; c = (c - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

// Counts the cells of rows [first, last] and columns [0, width) that are not numbers.
int NotNumbers(const std::map<std::string, std::string>& kinds, int first, int last, std::size_t width) {
    int wrong = 0;
    for (int r = first; r <= last; ++r)
        for (std::size_t c = 0; c < width; ++c) {
            const auto found = kinds.find(Column(c) + std::to_string(r));
            if (found == kinds.end() || found->second != "n") ++wrong;
        }
    return wrong;
}

class TablesInLibreOffice : public testing::Test {
protected:
    void SetUp() override {
        if (!LibreOfficeAvailable()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        if (!UnzipAvailable()) GTEST_SKIP() << "unzip is not installed";
        dir_ = fs::temp_directory_path() / ("wingloads-office-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    // Converts `files` to LibreOffice's own .xlsx in `locale`; returns the folder of the results.
    fs::path Convert(const std::string& locale, const std::string& filter, const std::vector<std::string>& files) {
        const fs::path out = dir_ / ("out-" + locale);
        std::string command = "cd '" + dir_.string() + "' && LC_ALL=" + locale + " LANG=" + locale +
                              " HOME='" + dir_.string() + "' soffice -env:UserInstallation=file://" +
                              (dir_ / "profile").string() + " --headless";
        if (!filter.empty()) command += " --infilter='" + filter + "'";
        command += " --convert-to xlsx --outdir '" + out.string() + "'";
        for (const std::string& f : files) command += " '" + f + "'";
        command += " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return out;
    }

    fs::path dir_;
};

}  // namespace

TEST_F(TablesInLibreOffice, CsvOpensAsNumbersWithItsHeaderInBothLocales) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    RunComputation(*m);
    const Table stations = StationTable(StationCount, m->Span, DiagramColumns(*m));
    Write("stations.csv", CsvText(stations, ByteOrderMark::With));

    std::vector<LoadCase> cases;
    cases.push_back(CaseFromInputs("взлёт, полный", *m));
    cases.push_back(DeriveVariant(cases[0], -1.0, false));
    for (LoadCase& c : cases) ComputeLoadCase(c);
    const auto envelope = std::make_unique<Envelope>(FormEnvelope(cases));
    Write("envelope.csv", EnvelopeCsv(*envelope, {cases[0].name, cases[1].name}, ByteOrderMark::With));

    const struct {
        std::string locale, filter;
    } runs[] = {{"en_US.UTF-8", "CSV:44,34,76,1"}, {"ru_RU.UTF-8", "CSV:44,34,76,1,,1033"}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.locale);
        const fs::path out = Convert(run.locale, run.filter, {"stations.csv", "envelope.csv"});

        const std::string station = (out / "stations.xlsx").string();
        const auto kinds = CellKinds(ZipEntry(station, "xl/worksheets/sheet1.xml"));
        EXPECT_EQ(NotNumbers(kinds, 2, 1 + StationCount, stations.header.size()), 0);
        const std::string strings = ZipEntry(station, "xl/sharedStrings.xml");
        for (const char* header : {"Z, м", "QA, Т", "PA2, Т*м"}) EXPECT_NE(strings.find(header), std::string::npos) << header;
        EXPECT_EQ(strings.find("\xC3\x90"), std::string::npos) << "UTF-8 read as Latin-1";

        const std::string env = (out / "envelope.xlsx").string();
        const auto envKinds = CellKinds(ZipEntry(env, "xl/worksheets/sheet1.xml"));
        EXPECT_EQ(NotNumbers(envKinds, 2, 1 + StationCount, 22), 0);
        // The key after the empty record: numbers, and the names as texts.
        EXPECT_EQ(NotNumbers(envKinds, StationCount + 4, StationCount + 5, 1), 0);
        EXPECT_EQ(envKinds.at("B" + std::to_string(StationCount + 4)), "s");
        EXPECT_NE(ZipEntry(env, "xl/sharedStrings.xml").find("взлёт, полный, n = \u22121"), std::string::npos);
    }
}

TEST_F(TablesInLibreOffice, WorkbookOpensAsNumbersInTheRussianLocale) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    RunComputation(*m);
    const Table stations = StationTable(StationCount, m->Span, DiagramColumns(*m));
    WriteTableXlsx((dir_ / "book.xlsx").string(), stations);
    const fs::path out = Convert("ru_RU.UTF-8", "", {"book.xlsx"});
    const std::string book = (out / "book.xlsx").string();
    const auto kinds = CellKinds(ZipEntry(book, "xl/worksheets/sheet1.xml"));
    EXPECT_EQ(NotNumbers(kinds, 2, 1 + StationCount, stations.header.size()), 0);
    EXPECT_NE(ZipEntry(book, "xl/sharedStrings.xml").find("Z, м"), std::string::npos);
}
