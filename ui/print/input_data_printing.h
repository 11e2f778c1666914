// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input-data report on the default printer, printed as a text device
// prints lines. Throws Failure when the job cannot be printed.

struct WingModel;

void PrintInputData(const WingModel& model);
