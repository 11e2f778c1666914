// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waits, running the event loop, until the window system shows the widget's
// window (an expose event has come), as a user sees it; false after
// `timeout_ms` without one.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

inline bool WaitUntilExposed(QWidget& widget, int timeout_ms = 5000) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QWindow* window = widget.windowHandle();
        if (window && window->isExposed()) return true;
        if (waited.elapsed() > timeout_ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
}
