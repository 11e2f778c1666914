// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/native_window_release.h"

#include <QBackingStore>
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

// QWidget::setBackingStore() is private. An explicit instantiation may name
// a private member: this one hands a pointer to it to SetBackingStore.
using SetBackingStoreMember = void (QWidget::*)(QBackingStore*);
SetBackingStoreMember SetBackingStorePointer();
template <SetBackingStoreMember member>
struct SetBackingStoreAccess {
    friend SetBackingStoreMember SetBackingStorePointer() { return member; }
};
template struct SetBackingStoreAccess<&QWidget::setBackingStore>;

void SetBackingStore(QWidget& widget, QBackingStore* store) { (widget.*SetBackingStorePointer())(store); }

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
        if (!window_ || window_->isVisible()) return;
        if (window_->testAttribute(Qt::WA_WState_Created)) DestroyAccess::Destroy(*window_);
        // The backing store, the window's pixels at its size, outlives the
        // native window; the window makes a new one when it is shown again.
        SetBackingStore(*window_, nullptr);
    }

    QPointer<QWidget> window_;
};

}  // namespace

void ReleaseNativeWindowWhenClosed(QWidget* window) { new NativeWindowRelease(window); }
