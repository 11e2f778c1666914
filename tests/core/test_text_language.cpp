// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the core's texts. Russian is the language they are written
// in and comes back byte for byte; English comes from the catalogue compiled
// from translations/wingloads_en.ts, and the failures a user can provoke
// (files, inputs, the computation, case lists, flight parameters), the input
// report and the lift balance line then hold no Cyrillic letter (but for a
// file name the user gave).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "cases/case_list_file.h"
#include "cases/flight_parameters_text.h"
#include "compute/lift_balance.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "input/default_inputs.h"
#include "model/english_catalogue.h"
#include "model/failure.h"
#include "model/text_language.h"
#include "model/wing_model.h"
#include "output/input_report.h"
#include "output/lift_balance_line.h"

namespace {

namespace fs = std::filesystem;

bool HasCyrillic(const std::string& text) {
    // U+0400..U+04FF are encoded with lead bytes 0xD0..0xD3.
    for (unsigned char c : text)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

class LanguageScope {
public:
    explicit LanguageScope(TextLanguage language) { SetTextLanguage(language); }
    ~LanguageScope() { SetTextLanguage(TextLanguage::Russian); }
};

// A scratch folder with plain ASCII names, so that a message's Cyrillic can
// only come from the program's own words.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "wingloads-language-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string File(const std::string& name, const std::string& text) const {
        const fs::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string Missing() const { return (path_ / "missing.txt").string(); }

private:
    fs::path path_;
};

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return FailureMessage(e);
    }
    return "(no failure)";
}

}  // namespace

TEST(TextLanguage, RussianIsTheTextItself) {
    SetTextLanguage(TextLanguage::Russian);
    const char* text = "Файл данных не является текстовым";
    EXPECT_EQ(Translate("DataFile", text), text);
    EXPECT_EQ(TableText("Т"), std::string("Т"));
    EXPECT_EQ(FormatText("Файл «%1», строка %2; 100%", {"a.txt", "7"}), "Файл «a.txt», строка 7; 100%");
}

TEST(TextLanguage, NamesAndLocales) {
    EXPECT_EQ(TextLanguageNamed("ru"), TextLanguage::Russian);
    EXPECT_EQ(TextLanguageNamed("en"), TextLanguage::English);
    EXPECT_FALSE(TextLanguageNamed("de"));
    EXPECT_FALSE(TextLanguageNamed(""));
    struct Case {
        const char* locale;
        TextLanguage language;
    };
    for (const Case& c : {Case{"ru_RU.UTF-8", TextLanguage::Russian}, Case{"ru", TextLanguage::Russian},
                          Case{"en_US.UTF-8", TextLanguage::English}, Case{"de_DE", TextLanguage::English},
                          Case{"C", TextLanguage::Russian}, Case{"C.UTF-8", TextLanguage::Russian},
                          Case{"POSIX", TextLanguage::Russian}, Case{"", TextLanguage::Russian}})
        EXPECT_EQ(LocaleTextLanguage(c.locale), c.language) << c.locale;
}

// The lookup is a binary search: the catalogue must be sorted and hold no
// duplicate, and every entry must have its English.
TEST(TextLanguage, CatalogueIsSortedAndComplete) {
    ASSERT_GT(EnglishCatalogue.size(), 100u);
    for (std::size_t i = 0; i < EnglishCatalogue.size(); ++i) {
        const CatalogueEntry& e = EnglishCatalogue[i];
        EXPECT_NE(*e.translation, '\0') << e.source;
        if (i == 0) continue;
        const CatalogueEntry& before = EnglishCatalogue[i - 1];
        const int order = std::strcmp(before.context, e.context) != 0 ? std::strcmp(before.context, e.context)
                                                                      : std::strcmp(before.source, e.source);
        EXPECT_LT(order, 0) << before.source << " / " << e.source;
    }
}

TEST(TextLanguage, EnglishFailuresHaveNoCyrillic) {
    TempFolder folder;
    const LanguageScope english(TextLanguage::English);
    const std::string binary = folder.File("binary.txt", std::string("1.0\n\0\n2.0\n", 10));
    const std::string letters = folder.File("letters.txt", "abc\n");
    const std::string badParams = folder.File("params.txt", "regulation=CS-99\nvc=-1\n");
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    const Case cases[] = {
        {"missing data file", [&] { WingModel m; LoadDataFile(m, folder.Missing()); }},
        {"data file with a NUL", [&] { WingModel m; LoadDataFile(m, binary); }},
        {"data file of letters", [&] { WingModel m; LoadDataFile(m, letters); }},
        {"zero span", [] {
             auto m = std::make_unique<WingModel>();
             SetDefaultInputs(*m);
             m->Span = 0;
             RunComputation(*m);
         }},
        {"missing case list", [&] { ReadCaseList(folder.Missing()); }},
        {"flight parameters", [&] { ReadFlightParametersFile(badParams); }},
    };
    for (const Case& c : cases) {
        const std::string message = MessageOf(c.action);
        EXPECT_NE(message, "(no failure)") << c.what;
        EXPECT_FALSE(HasCyrillic(message)) << c.what << ": " << message;
    }
}

TEST(TextLanguage, EnglishInputReportAndLiftBalanceHaveNoCyrillic) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    RunComputation(*m);
    const LanguageScope english(TextLanguage::English);
    for (const std::string& line : InputReportLines(*m, ReportUnits::Shown))
        EXPECT_FALSE(HasCyrillic(line)) << line;
    const std::string balance = LiftBalanceLine(ComputeLiftBalance(*m));
    EXPECT_FALSE(HasCyrillic(balance)) << balance;
}
