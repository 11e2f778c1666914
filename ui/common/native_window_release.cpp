// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/native_window_release.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

// QWidget::destroy() is protected: a pointer to it, taken through a class
// derived from QWidget, may be called on any widget.
struct DestroyAccess : QWidget {
    static void Destroy(QWidget& widget) { (widget.*(&DestroyAccess::destroy))(true, true); }
};

class NativeWindowRelease : public QObject {
public:
    explicit NativeWindowRelease(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous hide comes from the window system (minimised): the
        // window is still the user's and keeps its native window.
        if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous())
            QMetaObject::invokeMethod(this, [this] { Release(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Release() {
        if (!window_ || window_->isVisible() || !window_->testAttribute(Qt::WA_WState_Created))
            return;
        DestroyAccess::Destroy(*window_);
    }

    QPointer<QWidget> window_;
};

}  // namespace

void ReleaseNativeWindowWhenClosed(QWidget* window) { new NativeWindowRelease(window); }
