// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/case_progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>
#include <limits>

namespace {

// How long the work may take before the dialog shows, and how often the
// events are processed meanwhile (milliseconds).
constexpr int ShowAfter = 500;
constexpr int EventsEvery = 40;

int Clamped(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

CaseProgress::CaseProgress(std::size_t total, QWidget* window) {
    if (total < 2) return;
    dialog_ = std::make_unique<QProgressDialog>(tr("Расчет случаев: %1").arg(total), tr("Прервать"), 0,
                                                Clamped(total), window);
    dialog_->setObjectName(QStringLiteral("CaseProgress"));
    dialog_->setWindowTitle(tr("Расчетные случаи"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(ShowAfter);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setValue(0);
    sinceEvents_.start();
}

CaseProgress::~CaseProgress() = default;

bool CaseProgress::Cancelled(std::size_t done) {
    if (!dialog_) return false;
    // After the first case, then every few hundredths of a second.
    if (done == 1 || sinceEvents_.elapsed() >= EventsEvery) {
        dialog_->setValue(Clamped(done));  // processes the events itself once shown
        if (!dialog_->isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceEvents_.restart();
    }
    return dialog_->wasCanceled();
}

#include "moc_case_progress.cpp"
