// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress of computing many load cases: a window-modal dialog with a
// button to stop, shown once the work has taken half a second. Between cases
// the events are processed (the user's input only once the dialog shows,
// which then keeps it from the window), so that the window is drawn and the
// button answered while the cases are computed in the same thread.

#include <QElapsedTimer>
#include <QObject>
#include <memory>

class QProgressDialog;
class QWidget;

class CaseProgress : public QObject {
    Q_OBJECT
public:
    // `total`: the cases to compute; a single case shows no progress.
    CaseProgress(std::size_t total, QWidget* window);
    ~CaseProgress() override;

    // After `done` cases: whether the user has asked to stop.
    bool Cancelled(std::size_t done);

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer sinceEvents_;
};
