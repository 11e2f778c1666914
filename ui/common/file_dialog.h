// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program asks for a file, to open or to save: a Qt file
// dialog with an object name of its own (tests find it by that name), opened
// in the folder last used for files of the same kind, remembering the folder
// of the file chosen.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct FileQuestion {
    enum class Mode { OpenOne, OpenMany, Save };

    const char* objectName = "";  // "OpenDataFileDialog", "ExportDialog", ...
    QString caption{};
    QString folderKey{};     // the remembered folder of this kind of file
    QStringList filters{};   // the first one chosen at the start
    Mode mode = Mode::OpenOne;
    // Save: the file name offered, and the extension given to a name typed
    // without one; empty: none.
    QString suggestedName{};
    QString suffix{};
    // Save: the extension follows the filter chosen, as this gives it.
    std::function<QString(const QString& filter)> suffixOfFilter{};
};

struct ChosenFiles {
    QStringList paths;  // empty when cancelled
    QString filter;     // the filter chosen
};

ChosenFiles AskForFiles(QWidget* parent, const FileQuestion& question);

// The one file of a question, or an empty string when cancelled.
QString AskForFile(QWidget* parent, const FileQuestion& question);
