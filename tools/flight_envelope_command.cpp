// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/flight_envelope_command.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "cases/envelope.h"
#include "cases/envelope_table.h"
#include "cases/flight_cases.h"
#include "cases/flight_parameters_text.h"

namespace {

void AppendNumber(std::string& out, double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    out.append(buffer, result.ptr);
}

}  // namespace

std::string FlightEnvelopeOutput(const std::string& parametersPath, const WingModel& inputs, bool withEnvelope) {
    const FlightParameters parameters = ReadFlightParametersFile(parametersPath);
    const FlightEnvelope envelope = BuildFlightEnvelope(parameters, inputs);
    std::vector<FlightDesignCase> designCases = FlightDesignCases(envelope, inputs);

    std::string out = "case,mass_t,V,n,source\n";
    for (const FlightDesignCase& c : designCases) {
        out += CsvField(c.loadCase.name) + ',';
        AppendNumber(out, c.massTonnes);
        out += ',';
        AppendNumber(out, c.factor.v);
        out += ',';
        AppendNumber(out, c.factor.n);
        out += c.factor.source == LoadSource::Manoeuvre ? ",manoeuvre\n" : ",gust\n";
    }
    if (!withEnvelope) return out;

    std::vector<LoadCase> cases;
    std::vector<std::string> names;
    for (FlightDesignCase& c : designCases) {
        ComputeLoadCase(c.loadCase);
        // The case's two lines: the failure and its place or the case.
        if (!c.loadCase.failure.empty()) throw std::runtime_error(c.loadCase.failure);
        names.push_back(c.loadCase.name);
        cases.push_back(std::move(c.loadCase));
    }
    return out + "\n" + EnvelopeCsv(FormEnvelope(cases), names);
}
