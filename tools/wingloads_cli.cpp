// wingloads-cli [--listing] [DATAFILE] | --help | --version
// wingloads-cli --envelope DATAFILE...
// Reads a data file (by default the standard one in the current directory),
// runs the load computation (which completes the circulation from its eleven
// entered values as the circulation dialog's OK does) and writes the twenty distributions to standard output: CSV
// with one row per station (every value with 17 significant digits, so the
// doubles read back exactly), or with --listing the eleven-line listings of
// the diagram windows followed by the diagram menu's lift balance line.
// With --envelope every data file is one load case, and the output is the
// CSV of their envelope, each case named by its path as given. On any
// failure the failure's text goes to standard error (for a load case with a
// second line naming the file or the case), nothing to standard output, and
// the exit status is 1.

#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cases/envelope_csv.h"
#include "cases/load_case.h"
#include "compute/lift_balance.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "input/lift_balance_line.h"
#include "input/listing_line.h"
#include "model/diagram_table.h"
#include "model/failure.h"
#include "project_info.h"

namespace {

constexpr char Usage[] =
    "usage: wingloads-cli [--listing] [DATAFILE]\n"
    "       wingloads-cli --envelope DATAFILE...\n"
    "Computes the loads of the wing in DATAFILE (by default \" Файл_данных.txt\" in the\n"
    "current directory) and writes the twenty distributions to standard output as CSV.\n"
    "\n"
    "  --listing   write instead the eleven-line listings of the diagram windows\n"
    "              and the diagram menu's lift balance line\n"
    "  --envelope  take every DATAFILE as one load case and write the envelope CSV:\n"
    "              k, Z, then for each of Q, M, MB1, PK2, PA2 the maximum, its case,\n"
    "              the minimum and its case\n"
    "  -h, --help  show this help and exit\n"
    "  --version   show the version and exit\n";

void AppendNumber(std::string& out, double x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
}

std::string Csv(const WingModel& m) {
    std::string out = "k,Z";
    for (const auto& d : Diagrams) out.append(",").append(d.symbol);
    out += '\n';
    for (int k = 0; k < StationCount; ++k) {
        out += std::to_string(k);
        out += ',';
        AppendNumber(out, m.StationZ[k]);
        for (const auto& d : Diagrams) {
            out += ',';
            AppendNumber(out, d.values(m)[k]);
        }
        out += '\n';
    }
    return out;
}

std::string Listings(const WingModel& m) {
    std::string out;
    for (const auto& d : Diagrams) {
        out.append(d.symbol).append("\n");
        for (const auto& line : ListingLines(m.StationZ, d.label, d.values(m))) out.append(line).append("\n");
    }
    out.append(LiftBalanceLine(ComputeLiftBalance(m))).append("\n");
    return out;
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return 1;
}

int Write(const std::string& out) {
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0)
        return Fail("cannot write to standard output");
    return 0;
}

int WriteEnvelope(const std::vector<std::string>& paths) {
    const std::vector<LoadCase> cases = LoadAndComputeCases(paths);
    for (const LoadCase& c : cases)
        if (!c.failure.empty()) return Fail(c.failure);
    return Write(EnvelopeCsv(FormEnvelope(cases), paths));
}

}  // namespace

int main(int argc, char** argv) {
    bool listing = false;
    bool envelope = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--listing") {
            listing = true;
        } else if (arg == "--envelope") {
            envelope = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("wingloads-cli %s\n", WingLoadsVersion);
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Fail("unknown option: " + std::string(arg));
        } else {
            paths.emplace_back(arg);
        }
    }
    if (envelope) {
        if (listing) return Fail("--envelope and --listing cannot be combined");
        if (paths.empty()) return Fail("--envelope needs at least one data file");
        return WriteEnvelope(paths);
    }
    if (paths.size() > 1) return Fail("only one data file may be given");
    const std::string path = paths.empty() ? std::string(DataFileName) : paths.front();
    try {
        auto model = std::make_unique<WingModel>();
        LoadDataFile(*model, path);
        RunComputation(*model);
        return Write(listing ? Listings(*model) : Csv(*model));
    } catch (const std::exception& e) {
        return Fail(FailureMessage(e));
    }
}
