#pragma once
// The data file: the 63 inputs of the model, one per line, CR LF.

#include <string>
#include <string_view>

#include "model/wing_model.h"

// " Файл_данных.txt" (UTF-8), in the current directory.
extern const char* const DataFileName;

// Writes every input. The new contents go to a temporary file beside the
// target, which replaces the old file only once it is complete and flushed,
// so a failed save leaves the previous file as it was. Throws Failure with
// "File access denied", "Disk full" or the system's own text.
void SaveDataFile(const WingModel& model, const std::string& path = DataFileName);

// Reads the inputs by the file's reading rules: blanks, tabs and empty lines
// before a value are skipped, a missing value at the end reads as 0, the rest
// of a line after its value is ignored. Throws Failure "File not found",
// "Invalid numeric input", "Floating point overflow", or the refusal of a
// count outside its range; the fields before the failing one keep the values
// read, the failing one and those after it keep their previous values.
void LoadDataFile(WingModel& model, const std::string& path = DataFileName);

// Writes `bytes` to `path` the way SaveDataFile does: whole or not at all,
// through a temporary file beside the target. Throws Failure as SaveDataFile.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// The file's text for the model (what SaveDataFile writes).
std::string DataFileText(const WingModel& model);
