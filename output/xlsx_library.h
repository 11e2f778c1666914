// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The functions of libxlsxwriter that the workbook writer calls, loaded from
// the library when the first workbook is written instead of being linked into
// the programs: the library and what it brings with it (zip and cryptography
// libraries) would otherwise be loaded, relocated and initialised at every
// start of the desktop program, which writes a workbook only on request. The
// header gives only the types and the signatures.

#include <xlsxwriter.h>

#include <string>

// One entry per function: its name in the library is its name here.
#define WINGLOADS_XLSX_FUNCTIONS(F)                                                        \
    F(lxw_strerror) F(workbook_new_opt) F(workbook_add_format) F(workbook_add_worksheet)  \
    F(workbook_close) F(format_set_bold) F(worksheet_write_string) F(worksheet_write_number) \
    F(worksheet_set_column) F(worksheet_freeze_panes)

struct XlsxLibrary {
#define WINGLOADS_XLSX_POINTER(name) decltype(&::name) name = nullptr;
    WINGLOADS_XLSX_FUNCTIONS(WINGLOADS_XLSX_POINTER)
#undef WINGLOADS_XLSX_POINTER
};

// The library, loaded on the first call and kept for the rest of the run
// (calls from several threads at once are safe). Throws Failure (FileError)
// naming the library when it or one of its functions cannot be loaded; a
// later call tries again.
const XlsxLibrary& Xlsx();

// Tests load the library under another file name (a missing one, to see the
// failure) at the next call of Xlsx(); an empty name restores the library's
// own.
void SetXlsxLibraryFileForTests(const std::string& fileName);
