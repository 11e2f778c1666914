// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data file last opened or saved by the user: loaded with "Ввод из файла
// данных", "Открыть файл данных…" or from the command line, or written with
// "Сохранить исходные данные как…". The start window and the tanks,
// components and axes dialog show it in a line of their own. The data file
// that every computation writes in the current directory is not counted: it
// is a copy of the inputs, not a file the user chose.

#include <QLabel>
#include <QObject>
#include <QString>

class DataFileInUse : public QObject {
    Q_OBJECT
public:
    static DataFileInUse& Instance();

    // The file's absolute path; empty while there is none.
    QString path() const { return path_; }
    // Takes `path` made absolute; an empty path forgets the file.
    void Set(const QString& path);

signals:
    void Changed(const QString& path);

private:
    DataFileInUse() = default;
    QString path_;
};

// The line "Файл данных: /home/u/wing.txt", named DataFileLabel, that follows
// DataFileInUse. A path too long for the window is shortened in the middle
// (the whole path is its tool tip); while there is no file the line is
// hidden and keeps its room, so nothing else moves when it appears.
class DataFileLine : public QLabel {
    Q_OBJECT
public:
    explicit DataFileLine(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const QString& path);
    void Elide();

    QString full_;
};
