// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests never touch the settings or files of the user who runs
// them: the program's settings and every standard folder lie outside the
// user's real home, and remembering a folder, as every file dialog does,
// leaves the user's own ~/.config/wing-loads as it was.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/common/remembered_folder.h"

namespace {

// The home folder of the user from the password database, whatever HOME says.
QString RealHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir)) : QString();
}

// What can be seen of a path from outside: whether it exists, its time of
// last change and its size.
QString Stamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QStringLiteral("absent");
    return QStringLiteral("%1.%2 %3").arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec).arg(st.st_size);
}

bool Inside(const QString& path, const QString& folder) {
    const QString clean = QDir::cleanPath(path);
    return clean == folder || clean.startsWith(folder + u'/');
}

}  // namespace

class TestSettingsIsolation : public QObject {
    Q_OBJECT
private slots:
    void settingsAreNotTheUsers() {
        const QString home = RealHome();
        QVERIFY(!home.isEmpty());
        const QString userFolder = home + QStringLiteral("/.config/wing-loads");
        const QString userFile = userFolder + QStringLiteral("/wingloads.conf");
        const QString folderBefore = Stamp(userFolder), fileBefore = Stamp(userFile);

        const QString settings = QSettings(QStringLiteral("wing-loads"), QStringLiteral("wingloads")).fileName();
        QVERIFY2(!Inside(settings, home), qPrintable(settings));
        for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::AppConfigLocation,
                                    QStandardPaths::GenericDataLocation, QStandardPaths::CacheLocation}) {
            const QString path = QStandardPaths::writableLocation(location);
            QVERIFY2(!Inside(path, home), qPrintable(path));
        }

        // A file dialog's choice is remembered in the test's own settings.
        QTemporaryDir chosen;
        QVERIFY(chosen.isValid());
        RememberFolder(QStringLiteral("isolation"), chosen.filePath(QStringLiteral("wing.txt")));
        QCOMPARE(RememberedFolder(QStringLiteral("isolation")), QDir(chosen.path()).absolutePath());
        QSettings(QStringLiteral("wing-loads"), QStringLiteral("wingloads")).sync();
        QVERIFY(QFileInfo::exists(settings));

        QCOMPARE(Stamp(userFolder), folderBefore);
        QCOMPARE(Stamp(userFile), fileBefore);
    }
};

QTEST_MAIN(TestSettingsIsolation)
#include "test_settings_isolation.moc"
