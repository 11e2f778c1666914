// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/centered_dialog.h"

#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace {

// The window manager's frame around the window: known once the window has
// been shown; before that, a title bar of the style's height is assumed.
QMargins FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (!frame.isNull() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return frame;
    return QMargins(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
}

// The screen's free area and the window's frame, after shrinking the window
// to fit it.
QRect FitToScreen(QWidget& window, QMargins& frame) {
    if (window.layout()) window.layout()->activate();  // the size the texts need
    const QScreen* screen = window.screen();
    if (!screen) return {};
    const QRect available = screen->availableGeometry();
    frame = FrameOf(window);
    const QSize room = available.size().shrunkBy(frame);
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    return available;
}

}  // namespace

void CenterOnScreen(QWidget& window) {
    QMargins frame;
    const QRect available = FitToScreen(window, frame);
    if (available.isEmpty()) return;
    QRect framed(window.pos(), window.size().grownBy(frame));  // a window's position is its frame's
    framed.moveCenter(available.center());
    window.move(std::max(framed.left(), available.left()), std::max(framed.top(), available.top()));
}

void KeepOnScreen(QWidget& window) {
    QMargins frame;
    const QRect available = FitToScreen(window, frame);
    if (available.isEmpty()) return;
    QRect framed(window.pos(), window.size().grownBy(frame));  // a window's position is its frame's
    if (framed.right() > available.right()) framed.moveRight(available.right());
    if (framed.bottom() > available.bottom()) framed.moveBottom(available.bottom());
    if (framed.left() < available.left()) framed.moveLeft(available.left());
    if (framed.top() < available.top()) framed.moveTop(available.top());
    window.move(framed.topLeft());
}

void CenteredDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) CenterOnScreen(*this);
    QDialog::showEvent(event);
}

#include "moc_centered_dialog.cpp"
