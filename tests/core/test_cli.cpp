// The companion command-line program on the example data file: its CSV
// matches an in-process computation exactly, several data files and standard
// input, the output file of -o, the envelope CSV of several files, and its
// failures, which go to standard error as the error box's two lines with
// status 1 and nothing written.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cases/envelope.h"
#include "cases/load_case.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "model/diagram_table.h"

namespace {

struct CliRun {
    int status = -1;
    std::string out, err;
};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with `input` on its standard input.
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    const auto dir = std::filesystem::temp_directory_path() / ("wingloads-cli-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto outPath = dir / "out", errPath = dir / "err", inPath = dir / "in";
    std::ofstream(inPath, std::ios::binary) << input;
    CliRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(outPath.c_str(), "w", stdout) || !std::freopen(errPath.c_str(), "w", stderr) ||
            !std::freopen(inPath.c_str(), "r", stdin))
            _exit(99);
        std::vector<char*> argv{const_cast<char*>(WINGLOADS_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(WINGLOADS_CLI, argv.data());
        _exit(98);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    std::filesystem::remove_all(dir);
    return run;
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

const std::string ExampleFile = WINGLOADS_EXAMPLES "/default-wing.txt";

}  // namespace

TEST(Cli, CsvOfTheDefaultsMatchesTheComputationExactly) {
    const CliRun run = RunCli({ExampleFile});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[0], "k,Z,PA,QA,MA,PK,QK,MK,PB,QB,MB,QG,MG,Q,M,MA1,MK1,PK1,PA1,MB1,PK2,PA2");

    auto model = std::make_unique<WingModel>();
    LoadDataFile(*model, ExampleFile);
    model->Circulation[1000] = 0;
    InterpolateCirculation(*model);
    RunComputation(*model);
    for (int k = 0; k < StationCount; ++k) {
        const auto cells = Split(lines[k + 1], ',');
        ASSERT_EQ(cells.size(), 22u) << k;
        ASSERT_EQ(cells[0], std::to_string(k));
        for (int c = 1; c < 22; ++c) {
            double value = 0;
            std::from_chars(cells[c].data(), cells[c].data() + cells[c].size(), value);
            const double expected = c == 1 ? model->StationZ[k] : Diagrams[c - 2].values(*model)[k];
            ASSERT_EQ(value, expected) << "station " << k << " column " << c;
        }
    }
    // Station 0 of the tank, component and axis-moment columns: the worked values.
    const auto root = Split(lines[1], ',');
    EXPECT_NEAR(std::stod(root[9]), 35.47609, 5e-6);    // QB
    EXPECT_NEAR(std::stod(root[10]), 229.72605, 5e-6);  // MB
    EXPECT_NEAR(std::stod(root[11]), 4.005, 1e-12);     // QG
    EXPECT_NEAR(std::stod(root[12]), 18.523125, 1e-9);  // MG
    EXPECT_NEAR(std::stod(root[17]), 113.02838, 5e-6);  // PK1
    EXPECT_NEAR(std::stod(root[18]), -3.5244, 1e-9);    // PA1
}

TEST(Cli, ListingPrintsTwentyListingsUnderTheirSymbolsAndTheLiftBalance) {
    const CliRun run = RunCli({"--listing", ExampleFile});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 20u * 12u + 1);
    for (int d = 0; d < DiagramCount; ++d) {
        EXPECT_EQ(lines[d * 12], Diagrams[d].symbol);
        EXPECT_EQ(lines[d * 12 + 1].substr(0, 9), "Z   0.000");
        EXPECT_EQ(lines[d * 12 + 11].substr(0, 9), "Z   1.000");
    }
    // The diagram menu's line, last.
    EXPECT_EQ(lines.back(), "Подъёмная сила полукрыла QA(0) = 85.137 Т; n·f·G/2 = 85.500 Т (\u22120.42 %)");
}

TEST(Cli, FailuresGoToStandardErrorWithStatusOne) {
    const auto dir = std::filesystem::temp_directory_path() / ("wingloads-cli-fail-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string text = ReadAll(ExampleFile);
    text.replace(text.find(" 3.70000000000000E+0001"), 23, " 0.00000000000000E+0000");  // span 0
    const auto zeroSpan = dir / "zero-span.txt";
    std::ofstream(zeroSpan, std::ios::binary) << text;

    std::string badLine = ReadAll(ExampleFile);
    badLine.replace(badLine.find(" 1.17130000000000E+0000"), 23, "1,1713");  // line 17
    const auto typo = dir / "typo.txt";
    std::ofstream(typo, std::ios::binary) << badLine;
    const std::string missing = (dir / "missing.txt").string();

    // The error box's lines on standard error.
    const struct {
        std::vector<std::string> args;
        std::string err;
        std::string input = {};
    } cases[] = {
        {{missing}, "File not found\nФайл «" + missing + "» не найден\n"},
        {{typo.string()},
         "Invalid numeric input\nФайл «" + typo.string() +
             "», строка 17 («Относительная циркуляция, точка 5»): «1,1713»\n"},
        {{"-"}, "Invalid numeric input\nСтандартный ввод, строка 17 («Относительная циркуляция, точка 5»): «1,1713»\n",
         badLine},
        {{zeroSpan.string()}, "Floating point division by zero\nРазмах крыла равен 0\n"},
        // The first file that fails, of several; the others are computed or
        // not, and nothing is written.
        {{ExampleFile, missing, typo.string()}, "File not found\nФайл «" + missing + "» не найден\n"},
        {{"--bogus"}, "unknown option: --bogus\n"},
        {{"-o"}, "option -o needs a file\n"},
        {{"-", ExampleFile, "-"}, "standard input (-) may be given only once\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args, c.input);
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }

    // A computation fault of one of several wings names the wing's file last.
    const CliRun several = RunCli({ExampleFile, zeroSpan.string()});
    EXPECT_EQ(several.status, 1);
    EXPECT_EQ(several.err, "Floating point division by zero\nРазмах крыла равен 0\nФайл «" + zeroSpan.string() + "»\n");
    EXPECT_EQ(several.out, "");
    std::filesystem::remove_all(dir);
}

// A file of more or fewer values than the inputs is computed all the same,
// with a "warning:" line on standard error; the example file gives none.
TEST(Cli, FileOfMoreOrFewerValuesIsWarnedOf) {
    const std::string whole = ReadAll(ExampleFile);
    const std::string extra = whole + " 1.00000000000000E+0000\r\n";
    const CliRun exact = RunCli({"-"}, whole);
    EXPECT_EQ(exact.status, 0);
    EXPECT_EQ(exact.err, "");

    const CliRun more = RunCli({"-"}, extra);
    EXPECT_EQ(more.status, 0);
    EXPECT_EQ(more.err, "warning: Стандартный ввод, строка 64: текст после 63 значений не прочитан\n");
    EXPECT_EQ(more.out, exact.out);

    const CliRun empty = RunCli({"-"}, "");
    EXPECT_EQ(empty.err.rfind("warning: Стандартный ввод: значений 0 из 63, недостающие приняты равными 0\n", 0), 0u)
        << empty.err;
}

// Several data files, standard input among them: one CSV whose first column
// "case" names the file of each row, each wing's rows exactly those of its
// own run; the listings of each wing under a line naming its file.
TEST(Cli, SeveralDataFilesGiveOneCsvWithACaseColumn) {
    const auto dir = std::filesystem::temp_directory_path() / ("wingloads-cli-cases-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string text = ReadAll(ExampleFile);
    text.replace(text.find(" 3.80000000000000E+0001"), 23, " 4.00000000000000E+0001");  // take-off weight
    const auto heavier = dir / "тяжёлое, крыло.txt";  // a comma: the name is quoted
    std::ofstream(heavier, std::ios::binary) << text;

    const CliRun one = RunCli({ExampleFile});
    const CliRun other = RunCli({heavier.string()});
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(other.status, 0) << other.err;
    ASSERT_NE(one.out, other.out);

    const CliRun both = RunCli({ExampleFile, "-", heavier.string()}, ReadAll(ExampleFile));
    ASSERT_EQ(both.status, 0) << both.err;
    const auto lines = Split(both.out, '\n');
    ASSERT_EQ(lines.size(), 1u + 3u * 1001u);
    EXPECT_EQ(lines[0], "case," + Split(one.out, '\n')[0]);
    const auto oneLines = Split(one.out, '\n');
    const auto otherLines = Split(other.out, '\n');
    const std::string quoted = "\"" + heavier.string() + "\"";
    for (int k = 0; k < 1001; ++k) {
        ASSERT_EQ(lines[1 + k], ExampleFile + "," + oneLines[1 + k]);
        ASSERT_EQ(lines[1 + 1001 + k], "-," + oneLines[1 + k]);
        ASSERT_EQ(lines[1 + 2002 + k], quoted + "," + otherLines[1 + k]);
    }

    const CliRun listings = RunCli({"--listing", ExampleFile, heavier.string()});
    ASSERT_EQ(listings.status, 0) << listings.err;
    EXPECT_EQ(listings.out, "case: " + ExampleFile + "\n" + RunCli({"--listing", ExampleFile}).out + "case: " +
                                heavier.string() + "\n" + RunCli({"--listing", heavier.string()}).out);
    std::filesystem::remove_all(dir);
}

// -o writes the output to a file, whole or not at all: a failing run leaves
// the file as it was.
TEST(Cli, OutputFileIsWrittenWholeOrNotAtAll) {
    const auto dir = std::filesystem::temp_directory_path() / ("wingloads-cli-o-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "loads.csv";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-o", out.string(), ExampleFile}, {"--output=" + out.string(), ExampleFile},
          {ExampleFile, "--output", out.string()}}) {
        std::filesystem::remove(out);
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadAll(out), RunCli({ExampleFile}).out);
    }

    std::ofstream(out, std::ios::binary) << "previous";
    const CliRun failed = RunCli({"-o", out.string(), (dir / "missing.txt").string()});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(ReadAll(out), "previous");

    const auto inMissingFolder = dir / "absent" / "loads.csv";
    const CliRun unwritable = RunCli({"-o", inMissingFolder.string(), ExampleFile});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_TRUE(unwritable.err.find("Файл «" + inMissingFolder.string() + "»") != std::string::npos)
        << unwritable.err;
    EXPECT_EQ(unwritable.out, "");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"loads.csv"});
    std::filesystem::remove_all(dir);
}

// Every distribution of the default wing, byte for byte, as the command-line
// program writes it. Any change of operation order or of rounding anywhere in
// the computation shows here. When a change of results is intended, write the
// fixture anew with
//   build/wingloads-cli examples/default-wing.txt > tests/fixtures/default-wing-distributions.csv
// and say in the commit which results changed and why.
TEST(CliGolden, DefaultWingDistributionsAreByteForByteTheFixture) {
    const CliRun run = RunCli({std::string(WINGLOADS_EXAMPLES) + "/default-wing.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string golden = ReadAll(std::string(WINGLOADS_FIXTURES) + "/default-wing-distributions.csv");
    ASSERT_FALSE(golden.empty());
    EXPECT_TRUE(run.out == golden) << "the CSV differs from tests/fixtures/default-wing-distributions.csv";
}

// --help and --version answer on standard output with status 0 and compute
// nothing; the version is the project's (the installation test compares it
// with the CMake project version).
TEST(Cli, HelpAndVersionAnswerOnStandardOutput) {
    const struct {
        std::string arg;
        std::string outStart;
    } cases[] = {{"--help", "usage: wingloads-cli [--listing] [-o FILE] [DATAFILE...]\n"},
                 {"-h", "usage: wingloads-cli [--listing] [-o FILE] [DATAFILE...]\n"},
                 {"--version", "wingloads-cli "}};
    for (const auto& c : cases) {
        const CliRun run = RunCli({c.arg});
        EXPECT_EQ(run.status, 0) << c.arg;
        EXPECT_EQ(run.err, "") << c.arg;
        EXPECT_EQ(run.out.substr(0, c.outStart.size()), c.outStart) << c.arg;
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_TRUE(std::regex_match(version.out, std::regex("wingloads-cli [0-9]+(\\.[0-9]+)+\n"))) << version.out;
}

namespace {

// The fields of one CSV line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

// The envelope of two cases, one of them in a file whose name has a comma:
// every maximum, minimum and governing case read back equals the envelope
// formed in process from the same files.
TEST(CliEnvelope, CsvReadsBackAsTheEnvelopeOfTheFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("wingloads-cli-env-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    auto model = std::make_unique<WingModel>();
    LoadDataFile(*model, ExampleFile);
    model->LoadFactor = -1;
    const std::string negative = (dir / "n -1, landing.txt").string();
    SaveDataFile(*model, negative);
    const std::vector<std::string> paths = {ExampleFile, negative};

    const CliRun run = RunCli({"--envelope", paths[0], paths[1]});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = Split(run.out, '\n');
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_EQ(lines[0],
              "k,Z,Q max,Q max case,Q min,Q min case,M max,M max case,M min,M min case,"
              "MB1 max,MB1 max case,MB1 min,MB1 min case,PK2 max,PK2 max case,PK2 min,PK2 min case,"
              "PA2 max,PA2 max case,PA2 min,PA2 min case");

    const std::vector<LoadCase> cases = LoadAndComputeCases(paths);
    const auto envelope = std::make_unique<Envelope>(FormEnvelope(cases));
    std::set<int> governingSeen;
    for (int k = 0; k < StationCount; ++k) {
        const auto cells = CsvFields(lines[k + 1]);
        ASSERT_EQ(cells.size(), 22u) << lines[k + 1];
        ASSERT_EQ(cells[0], std::to_string(k));
        ASSERT_EQ(std::stod(cells[1]), envelope->stationZ[k]);
        for (int q = 0; q < EnvelopeQuantityCount; ++q) {
            const QuantityEnvelope& e = envelope->quantity[q];
            int c = 2 + 4 * q;
            for (const EnvelopeBound* bound : {&e.max, &e.min}) {
                double value = 0;
                std::from_chars(cells[c].data(), cells[c].data() + cells[c].size(), value);
                ASSERT_EQ(value, bound->value[k]) << "station " << k << " column " << c;
                ASSERT_EQ(cells[c + 1], paths[bound->governing[k]]) << "station " << k << " column " << c + 1;
                governingSeen.insert(bound->governing[k]);
                c += 2;
            }
        }
    }
    EXPECT_EQ(governingSeen, (std::set<int>{0, 1}));
    // The positive case holds the maximum of Q at the root, the negative one its minimum.
    EXPECT_EQ(CsvFields(lines[1])[3], ExampleFile);
    EXPECT_EQ(CsvFields(lines[1])[5], negative);

    // -o writes the same envelope to a file.
    const auto out = dir / "envelope.csv";
    const CliRun toFile = RunCli({"--envelope", "-o", out.string(), paths[0], paths[1]});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadAll(out), run.out);
    std::filesystem::remove_all(dir);
}

TEST(CliEnvelope, AFailingCaseGivesItsTwoLinesAndStatusOne) {
    const std::string missing = "/nonexistent/wing.txt";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--envelope", ExampleFile, missing}, "File not found\nФайл «" + missing + "» не найден\n"},
        {{"--envelope"}, "--envelope needs at least one data file\n"},
        {{"--envelope", "--listing", ExampleFile}, "--envelope and --listing cannot be combined\n"},
        {{"--envelope", ExampleFile, "-"},
         "--envelope reads its load cases from files, not from standard input\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// An output that is one of the data files, by any of its names, is refused
// before anything is read or written, and the data file stays as it was.
TEST(Cli, OutputOverADataFileIsRefused) {
    namespace fs = std::filesystem;
    const auto dir = fs::temp_directory_path() / ("wingloads-cli-over-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "w.txt";
    fs::copy_file(ExampleFile, data, fs::copy_options::overwrite_existing);
    fs::create_symlink(data, dir / "link.txt");
    fs::create_hard_link(data, dir / "hard.txt");
    const std::string before = ReadAll(data);
    const std::string same = (dir / "." / "w.txt").string();
    const struct {
        std::vector<std::string> args;
        std::string output, input;
    } cases[] = {
        {{"-o", data.string(), data.string()}, data.string(), data.string()},
        {{"--envelope", "-o", data.string(), ExampleFile, data.string()}, data.string(), data.string()},
        {{"--listing", "--output=" + same, data.string()}, same, data.string()},
        {{"-o", (dir / "link.txt").string(), data.string()}, (dir / "link.txt").string(), data.string()},
        {{"-o", (dir / "hard.txt").string(), ExampleFile, data.string()}, (dir / "hard.txt").string(),
         data.string()},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 1) << c.output;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "output " + c.output + " is the data file " + c.input +
                               ": writing it would replace the data with the results; choose another output file\n");
        EXPECT_EQ(ReadAll(data), before);
    }
    // Another file, and standard output, are not the data file.
    EXPECT_EQ(RunCli({"-o", (dir / "w.csv").string(), data.string()}).status, 0);
    EXPECT_EQ(RunCli({"-o", "-", data.string()}).status, 0);
    fs::remove_all(dir);
}

// File names are bytes: a data file and an output whose names are not UTF-8
// are read and written under exactly those names.
TEST(Cli, FileNamesThatAreNotUtf8AreKeptAsBytes) {
    namespace fs = std::filesystem;
    const auto dir = fs::temp_directory_path() / ("wingloads-cli-bytes-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path data = dir / "w\xff\xfe.txt", out = dir / "r\xff.csv";
    fs::copy_file(ExampleFile, data, fs::copy_options::overwrite_existing);
    const CliRun run = RunCli({"-o", out.string(), data.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadAll(out), RunCli({ExampleFile}).out);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"r\xff.csv", "w\xff\xfe.txt"}));
    const CliRun missing = RunCli({(dir / "m\xff.txt").string()});
    EXPECT_EQ(missing.err, "File not found\nФайл «" + (dir / "m\xff.txt").string() + "» не найден\n");
    fs::remove_all(dir);
}
