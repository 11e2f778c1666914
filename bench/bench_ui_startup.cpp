// Start-up time of the desktop application: from the start of its process to
// the start window exposed on the screen, against a minimal Qt Widgets
// program that shows one empty window. Both run as child processes of this
// program, as two modes of this same executable, under the offscreen
// platform. The application child runs the very entry function that main()
// of the desktop program runs, with a hook that reports the first exposure of
// the start window; each child writes one byte to its standard output when
// its window is exposed and then quits. The time measured is from spawning
// the child to reading that byte. Goal: the application within 1.5 times the
// minimal program. A third child, the minimal program with one line of text
// in its window, shows how much of the difference is the first text layout
// (the font database), which any window with text pays.

#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "ui/application.h"

extern char** environ;

namespace {

constexpr const char* ApplicationMode = "--child-application";
constexpr const char* MinimalMode = "--child-minimal";
constexpr const char* MinimalTextMode = "--child-minimal-text";
constexpr int ChildTimeoutMs = 20000;

// Reports the first exposure of a window on standard output and ends the
// message loop.
class ExposureReporter : public QObject {
public:
    static void Watch(QWidget& window) {
        QWindow* handle = window.windowHandle();
        if (handle && handle->isExposed()) {
            Report();
            return;
        }
        if (handle) handle->installEventFilter(new ExposureReporter(handle));
    }

private:
    using QObject::QObject;

    static void Report() {
        const char byte = '!';
        if (write(STDOUT_FILENO, &byte, 1) != 1) std::_Exit(3);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            Report();
        }
        return false;
    }
};

int RunMinimalChild(int argc, char** argv, bool withText) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(560, 240);
    if (withText) (new QLabel(QStringLiteral("Выберите способ ввода данных"), &window))->move(100, 20);
    window.show();
    ExposureReporter::Watch(window);
    return QApplication::exec();
}

// Spawns this program in a child mode and returns the seconds until the
// child reported its exposed window, or a negative value on failure.
double TimeChild(const char* mode) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);

    char self[] = "/proc/self/exe";
    char* childArgv[] = {self, const_cast<char*>(mode), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, childArgv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }

    pollfd ready{out[0], POLLIN, 0};
    char byte = 0;
    const bool reported = poll(&ready, 1, ChildTimeoutMs) == 1 && read(out[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    close(out[0]);
    if (!reported) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(end - begin).count();
}

void Measure(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        const double seconds = TimeChild(mode);
        if (seconds < 0) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupApplication(benchmark::State& state) { Measure(state, ApplicationMode); }
void BM_StartupMinimalWidgets(benchmark::State& state) { Measure(state, MinimalMode); }
void BM_StartupMinimalWithText(benchmark::State& state) { Measure(state, MinimalTextMode); }

// One process start per iteration; the median over the repetitions is the
// figure compared.
BENCHMARK(BM_StartupMinimalWidgets)
    ->UseManualTime()->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupMinimalWithText)
    ->UseManualTime()->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupApplication)
    ->UseManualTime()->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], ApplicationMode) == 0)
        return RunApplication(argc, argv, [](QWidget& start) { ExposureReporter::Watch(start); });
    if (argc > 1 && std::strcmp(argv[1], MinimalMode) == 0) return RunMinimalChild(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], MinimalTextMode) == 0) return RunMinimalChild(argc, argv, true);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // for the children
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
