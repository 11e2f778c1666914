// SPDX-License-Identifier: GPL-3.0-or-later
// Peak resident memory of the desktop program gone through as a user goes,
// the input dialogs, all twenty diagrams and the wing layout built
// (memory_application.cpp, which loads the work module as the program does),
// against the smallest program showing one QCustomPlot chart
// (memory_minimal_chart.cpp). Each is a program of its own built by the
// project; they run in turn, in interleaved rounds, and report their memory
// when done (resident_memory.h). The medians and the ratio of the peaks are
// reported, and what each diagram window keeps after it was closed.
//
//   bench_ui_memory [rounds]    (default 7; offscreen unless QT_QPA_PLATFORM
//                                names another platform)
// Goal: the desktop program's peak within 1.5 times the minimal chart's.

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Report {
    long peak = -1, current = -1, afterFirstWindow = -1;  // KiB
};

Report Run(const char* path) {
    Report report;
    const std::string command = std::string("'") + path + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return report;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, child) != nullptr;
    const int status = pclose(child);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return report;
    std::sscanf(line, "%ld %ld %ld", &report.peak, &report.current, &report.afterFirstWindow);
    return report;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    std::vector<double> appPeak, appCurrent, perWindow, chartPeak;
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool app = (turn + round) % 2 == 0;
            const Report report = Run(app ? MEMORY_APPLICATION : MEMORY_MINIMAL_CHART);
            if (report.peak <= 0) {
                std::fprintf(stderr, "%s did not report its memory\n", app ? MEMORY_APPLICATION : MEMORY_MINIMAL_CHART);
                return 1;
            }
            if (app) {
                appPeak.push_back(report.peak / 1024.0);
                appCurrent.push_back(report.current / 1024.0);
                // The first diagram window and the twenty windows after it.
                perWindow.push_back((report.current - report.afterFirstWindow) / 1024.0 / 20);
            } else {
                chartPeak.push_back(report.peak / 1024.0);
            }
        }
    }
    std::printf("resident memory, platform %s, %d interleaved rounds, medians\n", std::getenv("QT_QPA_PLATFORM"),
                rounds);
    std::printf("  minimal chart program    peak %6.1f MiB\n", Median(chartPeak));
    std::printf("  all diagrams and layout  peak %6.1f MiB, after closing them %6.1f MiB, "
                "%.2f MiB kept per closed window\n",
                Median(appPeak), Median(appCurrent), Median(perWindow));
    std::printf("ratio peak / minimal chart: %.2f\n", Median(appPeak) / Median(chartPeak));
    return 0;
}
