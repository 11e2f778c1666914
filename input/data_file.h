#pragma once
// The data file: the 63 inputs of the model, one per line, CR LF, and for a
// computed or imported span loading the lines that name it.

#include <string>
#include <string_view>

#include "model/wing_model.h"

// " Файл_данных.txt" (UTF-8), in the current directory.
extern const char* const DataFileName;

// Reads the inputs from the regular file at `path` (see ReadRegularFile) by
// the reading rules of LoadDataText. Throws Failure "File not found" and the
// other failures of reading a file, or the refusal of a value; the second
// line names the file (and the line, its meaning and the text found).
void LoadDataFile(WingModel& model, const std::string& path = DataFileName);

// Reads the inputs from the text of a data file, and after them the lines of
// a computed or imported span loading (input/span_loading_lines.h; without
// them the loading is typed): a UTF-8 byte-order mark at
// the start is skipped; blanks, tabs and empty lines before a value are
// skipped; a missing value at the end reads as 0; the rest of a line after
// its value is ignored. A line ends in CR LF, LF or CR alone. Throws Failure
// "Invalid numeric input", "Floating point overflow", or the refusal of a
// count outside its range, with the second line
//   <place>, строка N («meaning»): «text»
// where `place` names the source ("Файл «/home/u/wing.txt»") and N counts
// the lines as an editor shows them. The fields before the failing one keep
// the values read, the failing one and those after it their previous values.
void LoadDataText(WingModel& model, std::string_view text, const std::string& place);
