// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one wording of a file the program could not write, whichever part
// writes it (the data file, a case list, a chart export, a workbook, the
// report, a print job, the command line's -o): the failure's own text —
// "File access denied", "Disk full", the system's text or the writer's —
// and under it the file, with the cause where it is known:
//   File access denied
//   Файл «/home/u/QA.csv»: нет прав на запись в папку «/home/u»
// WriteFileAtomically words its failures so; a failure met on the way to the
// write (a workbook that cannot be built, a print job's document that did
// not reach the disk) gets the same second line from FailedWrite.

#include <string>

#include "model/failure.h"

// `failure` as a failed write of `path`: its kind and text, and as its
// second line the detail it has, or "Файл «path»" when it has none.
Failure FailedWrite(const Failure& failure, const std::string& path);
