#pragma once
// The lines of the printed input-data report, in order (UTF-8).

#include <string>
#include <vector>

#include "model/wing_model.h"

std::vector<std::string> InputReportLines(const WingModel& model);
