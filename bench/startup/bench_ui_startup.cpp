// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of the desktop program, from the start of its process to the
// first paint of its start window, against minimal Qt Widgets programs that
// show an empty window, and a window with one label and one button. Each is
// a program of its own, built by the project with only what it needs
// (startup_*.cpp): the desktop program's twin links exactly what the desktop
// program links. Every child writes the processor time it has used to its
// standard output from a zero timer after its first paint (first_paint.h);
// the time measured is from spawning the child to reading that line, and the
// processor time is reported beside it: on a machine that other work keeps
// busy, the elapsed time of the larger program stretches more than its share,
// and the processor time is the steadier figure. The programs run in turn,
// one start of each per round, the order rotating from round to round, so
// that a load of the machine falls on all of them alike; the medians over
// the rounds and their ratios are reported.
//
//   bench_ui_startup [rounds] [name=program ...]
// rounds: default 31. Further programs (another build of the desktop
// program's twin, say) join the same rounds under the names given. Runs
// offscreen unless QT_QPA_PLATFORM names another platform.
// Goals: the desktop program within 1.5 times the empty window offscreen,
// and 1.1 times the window with a label and a button under X.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Program {
    const char* name;
    const char* path;
    std::vector<double> elapsed;    // ms
    std::vector<double> processor;  // ms
};

struct Start {
    double elapsed = -1;  // negative: the program did not report its first paint
    double processor = -1;
};

constexpr int ChildTimeoutMs = 20000;

// Spawns the program and times it until it reports its first paint.
Start TimeStart(const char* path) {
    Start start;
    int out[2];
    if (pipe(out) != 0) return start;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(path), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return start;
    }
    // The line is written at once and is far shorter than a pipe's buffer.
    pollfd ready{out[0], POLLIN, 0};
    char line[32] = {};
    const bool reported = poll(&ready, 1, ChildTimeoutMs) == 1 && read(out[0], line, sizeof line - 1) > 0;
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    if (!reported) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return start;
    start.elapsed = std::chrono::duration<double, std::milli>(end - begin).count();
    start.processor = std::atof(line) / 1000.0;
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    setenv("QT_QPA_PLATFORM", std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    std::vector<Program> programs = {
        {"empty widget", STARTUP_EMPTY_WIDGET, {}, {}},
        {"label and button", STARTUP_LABEL_BUTTON, {}, {}},
        {"wingloads", STARTUP_APPLICATION, {}, {}},
    };
    std::vector<std::string> extra(argv + std::min(argc, 2), argv + argc);
    for (std::string& named : extra) {
        const std::size_t equals = named.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "usage: bench_ui_startup [rounds] [name=program ...]\n");
            return 2;
        }
        named[equals] = '\0';
        programs.push_back({named.c_str(), named.c_str() + equals + 1, {}, {}});
    }
    // One start of each, not measured: the files in the page cache.
    for (Program& p : programs)
        if (TimeStart(p.path).elapsed < 0) {
            std::fprintf(stderr, "%s did not report its first paint\n", p.path);
            return 1;
        }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            Program& p = programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            const Start start = TimeStart(p.path);
            if (start.elapsed < 0) {
                std::fprintf(stderr, "%s did not report its first paint\n", p.path);
                return 1;
            }
            p.elapsed.push_back(start.elapsed);
            p.processor.push_back(start.processor);
        }
    }
    std::printf("start-up to the first paint, platform %s, %d interleaved rounds\n",
                std::getenv("QT_QPA_PLATFORM"), rounds);
    std::printf("  %-24s %9s %9s %9s   %9s %9s\n", "median, ms", "elapsed", "(min", "max)",
                "processor", "");
    const double emptyElapsed = Median(programs[0].elapsed);
    const double emptyProcessor = Median(programs[0].processor);
    for (const Program& p : programs) {
        const auto [low, high] = std::minmax_element(p.elapsed.begin(), p.elapsed.end());
        std::printf("  %-24s %9.1f %9.1f %9.1f   %9.1f\n", p.name, Median(p.elapsed), *low, *high,
                    Median(p.processor));
    }
    for (const Program& p : programs)
        std::printf("ratio %-24s / empty widget: elapsed %.2f, processor %.2f\n", p.name,
                    Median(p.elapsed) / emptyElapsed, Median(p.processor) / emptyProcessor);
    // The desktop program's goal is set against the window with text.
    const Program& labelButton = programs[1];
    for (std::size_t i = 2; i < programs.size(); ++i)
        std::printf("ratio %-24s / label and button: elapsed %.2f, processor %.2f\n", programs[i].name,
                    Median(programs[i].elapsed) / Median(labelButton.elapsed),
                    Median(programs[i].processor) / Median(labelButton.processor));
    return 0;
}
