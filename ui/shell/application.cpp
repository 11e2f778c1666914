// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <malloc.h>

#include "model/wing_model.h"
#include "project_info.h"
#include "ui/common/application_title.h"
#include "ui/common/program_icon.h"
#include "ui/common/display_choice.h"
#include "ui/shell/start_window.h"

namespace {
// The one model of the run (about 350 KB), zero at start as the record
// requires; static storage keeps it off the stack.
WingModel TheModel;

void SetProgramIcon() {
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
}

// The program's icon is given to the windows once the start window has been
// painted: under X each of its sizes is decoded and sent to the window
// system when it is set, a few milliseconds the first paint need not wait
// for. Every window, the start window included, has it from then on; a start
// window that is not painted at once (minimised) has it after a second.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, &SetProgramIcon);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &SetProgramIcon);
        }
        return false;
    }
};
}  // namespace

int RunApplication(int& argc, char** argv, MakeWorkWindows makeWorkWindows,
                   const std::function<void(QWidget& startWindow)>& afterShow,
                   const QString& dataFile, const DisplayChoiceOverride& display) {
    // Blocks of 128 KiB and more (a chart's paint buffer, a window's
    // pictures, the buffers a paint engine keeps for a thick curve) are
    // always mapped on their own, so that each goes back to the system when
    // freed. Left to itself the allocator raises this bound to the size of
    // the first such block freed, and the paint buffers of every diagram
    // window opened and closed after it stay in the heap's pages.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication application(argc, argv);
    ApplyDisplayChoice(application, RunDisplayChoice(display));
    // The application name is what the task bar and the error box show; the
    // window captions are left as they are (a display name would be appended
    // to each of them).
    QApplication::setApplicationName(ApplicationTitle());
    // The desktop entry's name, by which the desktop finds the entry's name
    // and icon for the running program; the windows' own icon follows the
    // first paint.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(WingLoadsDesktopId));

    StartWindow startWindow(TheModel, makeWorkWindows);
    new IconAfterFirstPaint(startWindow);
    startWindow.show();
    // From within the message loop: the dialogs it opens are modal.
    if (!dataFile.isEmpty())
        QTimer::singleShot(0, &startWindow, [&startWindow, dataFile] { startWindow.OpenDataFile(dataFile); });
    if (afterShow) afterShow(startWindow);
    return QApplication::exec();
}
