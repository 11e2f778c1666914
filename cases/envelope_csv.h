#pragma once
// The envelope as CSV: one row per station, the columns k, Z, then for each
// of Q, M, MB1, PK2, PA2 the maximum, the case of the maximum, the minimum and
// the case of the minimum. Numbers with 17 significant digits (they read back
// as the same doubles); case names quoted as CSV quotes them when they hold
// a comma, a quote or a line end.

#include <string>
#include <vector>

#include "cases/envelope.h"

// `caseNames[i]` names the case with governing index i.
std::string EnvelopeCsv(const Envelope& envelope, const std::vector<std::string>& caseNames);

// One CSV field: as it is, or in double quotes with its quotes doubled.
std::string CsvField(const std::string& text);
