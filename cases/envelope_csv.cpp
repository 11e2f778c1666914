#include "cases/envelope_csv.h"

#include <charconv>

namespace {

void AppendNumber(std::string& out, double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string EnvelopeCsv(const Envelope& envelope, const std::vector<std::string>& caseNames) {
    std::vector<std::string> names;
    names.reserve(caseNames.size());
    for (const std::string& name : caseNames) names.push_back(CsvField(name));

    std::string out = "k,Z";
    for (const Diagram* d : EnvelopeDiagrams()) {
        const std::string s = d->symbol;
        out += "," + s + " max," + s + " max case," + s + " min," + s + " min case";
    }
    out += '\n';
    for (int k = 0; k < StationCount; ++k) {
        out += std::to_string(k);
        out += ',';
        AppendNumber(out, envelope.stationZ[k]);
        for (const QuantityEnvelope& q : envelope.quantity) {
            for (const EnvelopeBound* bound : {&q.max, &q.min}) {
                out += ',';
                AppendNumber(out, bound->value[k]);
                out += ',';
                const auto index = static_cast<std::size_t>(bound->governing[k]);
                if (index < names.size()) out += names[index];
            }
        }
        out += '\n';
    }
    return out;
}
