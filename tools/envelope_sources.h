#pragma once
// The load cases of "wingloads-cli --envelope SOURCE...". A source is either
// a data file, one case named after the file without its extension (as the
// load-cases window names a file it adds), or a case list as the window's
// "Сохранить список…" writes it (cases/case_list_file.h): its data files,
// relative to the list's folder, with the names the list gives them. A
// source whose first non-blank line is a number is a data file; any other
// is a list. Names taken twice get " (2)", " (3)", … in the order of the
// cases, as in the window, so that both write the same envelope CSV.

#include <string>
#include <vector>

#include "cases/load_case.h"

// Whether `path` holds a case list rather than a data file (a file that
// cannot be read counts as a data file, whose loading then says why).
bool IsCaseList(const std::string& path);

// Every case of the sources, loaded and computed, in their order. Throws the
// failure of the first case that failed: its text, its detail, and a third
// line naming the case and its data file; a list that cannot be read throws
// its own failure.
std::vector<LoadCase> LoadEnvelopeCases(const std::vector<std::string>& sources);
