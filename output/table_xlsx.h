// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables (output/table.h) as an Excel workbook (.xlsx), written through
// libxlsxwriter: one sheet per table, the header in bold and frozen above the
// rows, numbers as numbers (any spreadsheet in any locale reads them without
// an import dialog; the workbook keeps 16 significant digits of each, as the
// library writes them), texts as texts, empty cells left out.
//
// The workbook is built in a private temporary folder, then its bytes are
// written whole or not at all by WriteFileAtomically.

#include <string>
#include <vector>

#include "output/table.h"

struct TableSheet {
    std::string name;  // at most 31 characters, none of []:*?/\ .
    const Table* table;
};

// The workbook's bytes. Throws Failure (FileError) when the library refuses
// a sheet or a cell (a text longer than 32 767 characters, for instance) or
// cannot write its temporary files.
std::string WorkbookXlsxBytes(const std::vector<TableSheet>& sheets);

// Writes the workbook to `path`. Throws Failure with the file as the detail
// line: the library's refusal, or that of the atomic write.
void WriteWorkbookXlsx(const std::string& path, const std::vector<TableSheet>& sheets);

// A diagram's or a summary's stations on the sheet "Таблица" and, when given,
// the eleven-value listing on the sheet "Распечатка".
void WriteTableXlsx(const std::string& path, const Table& table, const Table* listing = nullptr);
