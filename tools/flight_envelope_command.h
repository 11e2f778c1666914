// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// wingloads-cli --flight-envelope PARAMS [--envelope] [DATAFILE]: the design
// load cases that the flight envelope of the data file's wing gives, as CSV
// with one row per case: its name, the mass in t, the speed V (m/s EAS)
// where the envelope reaches its factor, the factor n and its source
// (manoeuvre or gust). With --envelope every case is computed and the CSV of
// their envelope follows after an empty line.

#include <string>

#include "model/wing_model.h"

// The output text; throws the first failure (of the parameters file, the
// envelope or a case's computation) with its two lines.
std::string FlightEnvelopeOutput(const std::string& parametersPath, const WingModel& inputs, bool withEnvelope);
