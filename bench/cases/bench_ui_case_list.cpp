// SPDX-License-Identifier: GPL-3.0-or-later
// The load-cases window with a long list: opening it (reading and computing
// every case, the envelope, the case list and the chart drawn once) against
// the bare computation of the same cases in the same run (each data file read
// and computed on a model of its own, nothing kept, on every core as the
// window computes them; on one core for comparison), switching "Величина"
// (the chart filled and drawn again, the station table) at the full length
// and at a tenth of it, to show how the time grows, and the peak resident
// memory the open window adds, against a whole model per case. The list
// names two data files in turn. Rounds are interleaved; the medians are
// printed, with the ratios. Runs under the offscreen platform unless another
// one is set.
//
// Usage: bench_ui_case_list [CASES] [ROUNDS]   (10000 and 3 by default)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <qcustomplot.h>
#include <string>
#include <thread>
#include <vector>

#include "bench/memory/resident_memory.h"
#include "cases/in_order.h"
#include "cases/load_case.h"
#include "input/default_inputs.h"
#include "model/wing_model.h"
#include "output/data_file_write.h"
#include "ui/windows/cases_window.h"

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string DataFile(const QTemporaryDir& dir, const char* name, bool outboard) {
    auto m = std::make_unique<WingModel>();
    SetDefaultInputs(*m);
    if (outboard) {
        constexpr double circulation[] = {0.95, 1.0, 1.06, 1.12, 1.18, 1.22, 1.2, 1.12, 0.98, 0.78, 0.6};
        for (std::size_t i = 0; i < ReferenceStation.size(); ++i)
            m->Circulation[ReferenceStation[i]] = circulation[i];
        m->LoadFactor = 3.5;
    }
    const std::string path = QFile::encodeName(dir.filePath(QString::fromUtf8(name))).toStdString();
    SaveDataFile(*m, path);
    return path;
}

// A list of `count` cases naming the two files in turn.
QString WriteList(const QTemporaryDir& dir, int count, const std::string& a, const std::string& b) {
    const QString path = dir.filePath(QStringLiteral("list-%1.txt").arg(count));
    QByteArray text;
    for (int i = 0; i < count; ++i) text += QByteArray::fromStdString(i % 3 == 1 ? b : a) + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) std::abort();
    return path;
}

double Seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) * 1e-9; }

// The bare computation: each data file read and computed on a model of its
// own, nothing kept, on `threads` threads (0: every core, as the window).
double BareComputation(int count, const std::string& a, const std::string& b, unsigned threads) {
    QElapsedTimer t;
    t.start();
    int computed = 0;
    RunInOrder(
        static_cast<std::size_t>(count),
        [&](std::size_t i) {
            LoadCase c = LoadCaseFromFile(i % 3 == 1 ? b : a);
            ComputeLoadCase(c);
            return c.computed;
        },
        [&](std::size_t, bool done) {
            computed += done;
            return true;
        },
        threads);
    const double s = Seconds(t);
    if (computed != count) std::abort();
    return s;
}

double Open(CasesWindow& window, const QString& list, std::size_t count) {
    QElapsedTimer t;
    t.start();
    window.OpenList(list);
    window.chart()->replot();
    QApplication::processEvents();
    const double s = Seconds(t);
    if (window.Cases().size() != count || window.CurrentEnvelope().caseCount != static_cast<int>(count)) std::abort();
    return s;
}

// The mean of switching through the four other quantities and back.
double Switch(CasesWindow& window) {
    QElapsedTimer t;
    t.start();
    for (int q : {1, 2, 3, 4, 0}) {
        window.ShowQuantity(q);
        window.chart()->replot();
        QApplication::processEvents();
    }
    return Seconds(t) / 5;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (count < 10 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_ui_case_list [CASES >= 10] [ROUNDS >= 1]\n");
        return 2;
    }
    QTemporaryDir dir;
    const std::string a = DataFile(dir, "крыло.txt", false), b = DataFile(dir, "маневр.txt", true);
    const QString full = WriteList(dir, count, a, b), tenth = WriteList(dir, count / 10, a, b);

    auto dialogs = std::make_unique<WingModel>();
    SetDefaultInputs(*dialogs);
    CasesWindow window(*dialogs);
    window.show();
    QApplication::processEvents();

    // The memory first: the peak before and after the window's first opening.
    std::vector<double> compute{BareComputation(count, a, b, 0)}, serial{BareComputation(count, a, b, 1)};
    const long peakBefore = StatusKiB("VmHWM");
    std::vector<double> open{Open(window, full, static_cast<std::size_t>(count))};
    const long peakAfter = StatusKiB("VmHWM");
    std::vector<double> switchFull{Switch(window)}, openTenth, switchTenth;
    for (int r = 0; r < rounds; ++r) {
        openTenth.push_back(Open(window, tenth, static_cast<std::size_t>(count / 10)));
        switchTenth.push_back(Switch(window));
        if (r == 0) continue;  // the first round of the full list was measured above
        compute.push_back(BareComputation(count, a, b, 0));
        serial.push_back(BareComputation(count, a, b, 1));
        open.push_back(Open(window, full, static_cast<std::size_t>(count)));
        switchFull.push_back(Switch(window));
    }

    const double c = Median(compute), o = Median(open), s = Median(switchFull), s10 = Median(switchTenth),
                 o10 = Median(openTenth);
    const double addedMiB = (peakAfter - peakBefore) / 1024.0;
    const double modelsMiB = static_cast<double>(sizeof(WingModel)) * count / (1024.0 * 1024.0);
    std::printf("cases: %d (and %d), rounds: %d, medians\n", count, count / 10, rounds);
    std::printf("bare computation   %8.3f s   on every core as the window (%u), one core %.3f s\n", c,
                std::max(1u, std::thread::hardware_concurrency()), Median(serial));
    std::printf("open the list      %8.3f s   ratio %.2f to the computation, %.3f s beyond it\n", o, o / c, o - c);
    std::printf("open a tenth       %8.3f s   full/tenth %.1f (linear: 10)\n", o10, o / o10);
    std::printf("switch quantity    %8.1f ms  full/tenth %.1f (linear: 10, n squared: 100)\n", s * 1e3, s / s10);
    std::printf("peak memory added  %8.1f MiB (%.1f KiB a case), ratio %.3f to a whole model per case (%.0f MiB)\n",
                addedMiB, addedMiB * 1024 / count, addedMiB / modelsMiB, modelsMiB);
    return 0;
}
