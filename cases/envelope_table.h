// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The envelope as a table (output/table.h): one row per station with k and
// Z (exactly k/1000), then for each of Q, M, MB1, PK2, PA2 the maximum, the
// number of the case that holds it, the minimum and the number of its case.
// The cases are numbered from 1 in their order and named once, in a second
// table "case", "name": a file of any number of stations grows with the
// names only once.
//
// Z in metres is left out: the cases of an envelope share the relative span
// grid, not necessarily a span.

#include <string>
#include <vector>

#include "cases/envelope.h"
#include "output/table.h"

// The stations' table; a station where no case entered has no case number.
Table EnvelopeTable(const Envelope& envelope);

// "case", "name", and one row per case: its number and its name.
Table CaseKeyTable(const std::vector<std::string>& caseNames);

// Both tables as one CSV text (the key after a record of empty fields);
// `caseNames[i]` names the case with governing index i.
std::string EnvelopeCsv(const Envelope& envelope, const std::vector<std::string>& caseNames,
                        ByteOrderMark mark = ByteOrderMark::Without);

// The envelope as an Excel workbook: the stations on the sheet "Огибающая",
// the cases' numbers and names on the sheet "Случаи"; its bytes, or written
// to `path` (Failure with the file as its detail line).
std::string EnvelopeXlsxBytes(const Envelope& envelope, const std::vector<std::string>& caseNames);
void WriteEnvelopeXlsx(const std::string& path, const Envelope& envelope, const std::vector<std::string>& caseNames);
