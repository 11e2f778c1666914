#pragma once
// The lines of the printed input-data report, in order (UTF-8).

#include <string>
#include <vector>

#include "model/wing_model.h"

// Whether each value is followed by its unit ("м", "Т", "град", "Т/м³"),
// joined to it by a no-break space so that the two stay on one printed line.
// Relative quantities, counts and the circulation have no unit. The printed
// input report of the dialog has none; the calculation report shows them.
enum class ReportUnits { Omitted, Shown };

std::vector<std::string> InputReportLines(const WingModel& model,
                                          ReportUnits units = ReportUnits::Omitted);
