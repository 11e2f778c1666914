// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/table_xlsx.h"
#include "model/text_language.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/failure.h"
#include "output/atomic_file.h"
#include "output/write_failure.h"
#include "output/xlsx_library.h"

namespace fs = std::filesystem;

namespace {

// A folder of the workbook's own under the system's temporary folder,
// removed with everything in it when the writing ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "wingloads-xlsx-XXXXXX").string();
        if (error || !mkdtemp(pattern.data()))
            throw Failure(FailureKind::FileError, Translate("Workbook", "Не удалось создать временную папку для книги Excel"));
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

[[noreturn]] void Refuse(lxw_error error) {
    throw Failure(FailureKind::FileError, std::string(Translate("Workbook", "Книга Excel не записана: ")) + Xlsx().lxw_strerror(error));
}

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR) Refuse(error);
}

void FillSheet(const XlsxLibrary& xlsx, lxw_workbook* book, const TableSheet& sheet, lxw_format* bold) {
    lxw_worksheet* ws = xlsx.workbook_add_worksheet(book, sheet.name.c_str());
    if (!ws) throw Failure(FailureKind::FileError, Translate("Workbook", "Книга Excel не записана: лист «") + sheet.name + Translate("Workbook", "» не создан"));
    const Table& table = *sheet.table;
    for (std::size_t c = 0; c < table.header.size(); ++c)
        Check(xlsx.worksheet_write_string(ws, 0, static_cast<lxw_col_t>(c), table.header[c].c_str(), bold));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const TableCell& cell = table.rows[r][c];
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.kind == TableCell::Kind::Number)
                // Minus zero as 0, as in the CSV.
                Check(xlsx.worksheet_write_number(ws, row, col, cell.number == 0 ? 0.0 : cell.number, nullptr));
            else if (cell.kind == TableCell::Kind::Text)
                Check(xlsx.worksheet_write_string(ws, row, col, cell.text.c_str(), nullptr));
        }
    }
    if (!table.header.empty())
        Check(xlsx.worksheet_set_column(ws, 0, static_cast<lxw_col_t>(table.header.size() - 1), 14, nullptr));
    xlsx.worksheet_freeze_panes(ws, 1, 0);
}

}  // namespace

std::string WorkbookXlsxBytes(const std::vector<TableSheet>& sheets) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "book.xlsx").string();
    std::string tmpdir = folder.path().string();
    const XlsxLibrary& xlsx = Xlsx();
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook* book = xlsx.workbook_new_opt(file.c_str(), &options);
    if (!book) throw Failure(FailureKind::FileError, Translate("Workbook", "Книга Excel не записана: библиотека не создала книгу"));
    try {
        lxw_format* bold = xlsx.workbook_add_format(book);
        xlsx.format_set_bold(bold);
        for (const TableSheet& sheet : sheets) FillSheet(xlsx, book, sheet, bold);
    } catch (...) {
        xlsx.workbook_close(book);
        throw;
    }
    Check(xlsx.workbook_close(book));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
        throw Failure(FailureKind::FileError, Translate("Workbook", "Книга Excel не записана: временный файл не читается"));
    return bytes;
}

void WriteWorkbookXlsx(const std::string& path, const std::vector<TableSheet>& sheets) {
    std::string bytes;
    try {
        bytes = WorkbookXlsxBytes(sheets);
    } catch (const Failure& failure) {
        throw FailedWrite(failure, path);
    }
    WriteFileAtomically(path, bytes);
}

void WriteTableXlsx(const std::string& path, const Table& table, const Table* listing) {
    std::vector<TableSheet> sheets = {{Translate("Workbook", "Таблица"), &table}};
    if (listing) sheets.push_back({Translate("Workbook", "Распечатка"), listing});
    WriteWorkbookXlsx(path, sheets);
}
