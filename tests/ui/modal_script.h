// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the nested modal windows of the UI tests. A script is a list of
// steps; each waits until a window with the given object name is the active
// modal window and then acts on it from a fresh event (so a step may open the
// next modal window and block in it while later steps run). Every wait is
// bounded: when a window does not appear in time, or a modal window is still
// open after the last step, the script records the fault and closes the open
// modal windows one by one, so the blocking exec() calls return and the test
// ends with a failure instead of hanging.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class ModalScript : public QObject {
public:
    using Action = std::function<void(QWidget& window)>;

    explicit ModalScript(int stepTimeoutMs = 10000) : timeoutMs_(stepTimeoutMs) {
        QObject::connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.setInterval(5);
    }

    ModalScript& Then(const QString& window, Action action) {
        steps_.push_back({window, std::move(action)});
        return *this;
    }

    // Starts polling; call before the action that opens the first window.
    void Start() {
        clock_.start();
        poll_.start();
    }

    bool Done() const { return steps_.empty() && errors_.isEmpty(); }
    QString Errors() const { return errors_.join(QStringLiteral("; ")); }

private:
    struct Step {
        QString window;
        Action action;
    };

    static QString TopName() {
        QWidget* top = QApplication::activeModalWidget();
        return top ? top->objectName() : QStringLiteral("(none)");
    }

    void Poll() {
        QWidget* top = QApplication::activeModalWidget();
        if (aborting_) {
            if (top)
                top->close();
            else
                poll_.stop();
            return;
        }
        if (!actionStarted_) return;  // the previous step has not run yet
        if (steps_.empty()) {
            if (!top) {
                poll_.stop();
            } else if (clock_.elapsed() > timeoutMs_) {
                Abort(QStringLiteral("unexpected modal window %1 still open").arg(TopName()));
            }
            return;
        }
        if (top && top->isVisible() && top->objectName() == steps_.front().window) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            actionStarted_ = false;
            clock_.restart();
            QPointer<QWidget> target(top);
            QTimer::singleShot(0, this, [this, target, action = std::move(step.action)] {
                actionStarted_ = true;
                if (target) action(*target);
            });
        } else if (clock_.elapsed() > timeoutMs_) {
            Abort(QStringLiteral("timed out waiting for %1; active modal window: %2")
                      .arg(steps_.front().window, TopName()));
        }
    }

    void Abort(const QString& error) {
        errors_ << error;
        steps_.clear();
        aborting_ = true;
    }

    std::deque<Step> steps_;
    QStringList errors_;
    QTimer poll_;
    QElapsedTimer clock_;
    int timeoutMs_;
    bool actionStarted_ = true;
    bool aborting_ = false;
};

// Small helpers for the steps.
inline void Click(QWidget& window, const char* button) {
    auto* found = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
    if (found) found->click();
}

inline QString TextOf(QWidget& window, const char* edit) {
    auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(edit));
    return found ? found->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(edit));
}

inline void SetText(QWidget& window, const char* edit, const QString& text) {
    if (auto* found = window.findChild<QLineEdit*>(QString::fromLatin1(edit))) found->setText(text);
}
