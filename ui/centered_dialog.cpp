#include "ui/centered_dialog.h"

#include <QLayout>
#include <QScreen>
#include <QShowEvent>

void CenterOnScreen(QWidget& window) {
    if (window.layout()) window.layout()->activate();  // the size the texts need
    const QScreen* screen = window.screen();
    if (!screen) return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void CenteredDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) CenterOnScreen(*this);
    QDialog::showEvent(event);
}
