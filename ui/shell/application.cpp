// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/application.h"

#include <QApplication>
#include <QTimer>

#include "model/wing_model.h"
#include "project_info.h"
#include "ui/common/application_title.h"
#include "ui/common/program_icon.h"
#include "ui/common/qt_translations.h"
#include "ui/shell/start_window.h"

namespace {
// The one model of the run (about 350 KB), zero at start as the record
// requires; static storage keeps it off the stack.
WingModel TheModel;
}  // namespace

int RunApplication(int& argc, char** argv,
                   const std::function<void(QWidget& startWindow)>& afterShow,
                   const QString& dataFile) {
    QApplication application(argc, argv);
    // The program speaks Russian, and so do Qt's own dialogs and menus.
    InstallQtTranslations(application, QLocale(QLocale::Russian, QLocale::Russia));
    // The application name is what the task bar and the error box show; the
    // window captions are left as they are (a display name would be appended
    // to each of them).
    QApplication::setApplicationName(ApplicationTitle());
    // One icon for every window, and the desktop entry's name, by which the
    // desktop finds the entry's name and icon for the running program.
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(WingLoadsDesktopId));

    StartWindow startWindow(TheModel);
    startWindow.show();
    // From within the message loop: the dialogs it opens are modal.
    if (!dataFile.isEmpty())
        QTimer::singleShot(0, &startWindow, [&startWindow, dataFile] { startWindow.OpenDataFile(dataFile); });
    if (afterShow) afterShow(startWindow);
    return QApplication::exec();
}
