// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a start-up measured by bench_ui_startup: once the window has
// been painted for the first time and that paint has been handed to the
// screen, a zero timer writes the processor time the process has used so far
// (user and system, microseconds, one line) to standard output, the
// measuring parent's pipe, and ends the message loop.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

class FirstPaintReporter : public QObject {
public:
    // Watches every widget of `window`'s window; the reporter belongs to the
    // application.
    static void Watch(QWidget& window) { qApp->installEventFilter(new FirstPaintReporter(window)); }

private:
    explicit FirstPaintReporter(QWidget& window) : QObject(qApp), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            // The timer fires after the whole repaint, the flush to the
            // screen included, has returned to the message loop.
            QTimer::singleShot(0, qApp, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const long long us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                                     usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
                char line[32];
                const int n = std::snprintf(line, sizeof line, "%lld\n", us);
                if (write(STDOUT_FILENO, line, static_cast<size_t>(n)) != n) std::_Exit(3);
                QCoreApplication::quit();
            });
        }
        return false;
    }

    QWidget& window_;
};
