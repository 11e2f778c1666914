// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window TForm25, the application's main window: the choice
// between entering the data in the dialogs and loading it from the data file
// (the standard one, or any file chosen with "Открыть файл данных…"), and
// at its bottom the line of the data file last opened or saved. It owns the
// work windows (the chain of input dialogs, the diagram menu and the
// load-case window), made when the user first goes beyond this window, by
// the function given: the program loads them from their module then, the
// tests make them directly.

#include <QString>
#include <QWidget>
#include <memory>

#include "ui/common/work_windows.h"

struct WingModel;
class QComboBox;
class QLabel;
class QPushButton;

class StartWindow : public QWidget {
    Q_OBJECT
public:
    StartWindow(WingModel& model, MakeWorkWindows makeWorkWindows, QWidget* parent = nullptr);
    ~StartWindow() override;

    // Loads the data file at `path` as "Ввод из файла данных" loads the
    // standard one, fills the three dialogs and shows the first; a file that
    // fails to load shows the error box and leaves the start window as it is.
    void OpenDataFile(const QString& path);

public slots:
    void OpenInputDialogs();  // "Ввод в диалоговом режиме"
    void InputFromDataFile();  // "Ввод из файла данных"
    void ChooseDataFile();  // "Открыть файл данных…"
    void CasesClick();    // "Расчетные случаи…"

protected:
    void showEvent(QShowEvent* event) override;
    // Escape closes, as the close box does; Enter presses the focused button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The work windows, made on first use; null, the error box shown, when
    // they cannot be made.
    WorkWindows* Work();

    // The window's texts in the language of the run.
    void ShowTexts();
    // Remembers the language and units chosen and shows them from now on.
    void ChangeDisplay();

    WingModel& model_;
    QLabel* heading_ = nullptr;
    QPushButton* dialogInput_ = nullptr;
    QPushButton* fileInput_ = nullptr;
    QPushButton* openFile_ = nullptr;
    QPushButton* casesButton_ = nullptr;
    QComboBox* language_ = nullptr;
    QComboBox* units_ = nullptr;
    MakeWorkWindows makeWorkWindows_;
    std::unique_ptr<WorkWindows> work_;  // null until first used
};
