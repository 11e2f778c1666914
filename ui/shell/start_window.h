// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start window TForm25, the application's main window: the choice
// between entering the data in the dialogs and loading it from the data file
// (the standard one, or any file chosen with "Открыть файл данных…"), and
// at its bottom the line of the data file last opened or saved. It owns the
// chain of input dialogs, the diagram menu and the load-case window, each
// created on its first showing and kept, with its texts, until the
// application ends.

#include <QString>
#include <QWidget>

struct WingModel;
class MainParametersDialog;
class CirculationDialog;
class TanksComponentsAxesDialog;
class DiagramMenu;
class CasesWindow;

class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(WingModel& model, QWidget* parent = nullptr);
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
    MainParametersDialog& MainParameters();
    CirculationDialog& Circulation();
    TanksComponentsAxesDialog& TanksComponentsAxes();
    DiagramMenu& Menu();
    CasesWindow& Cases();

    WingModel& model_;
    // Owned by this window as Qt children; null until first shown.
    MainParametersDialog* mainParameters_ = nullptr;
    CirculationDialog* circulation_ = nullptr;
    TanksComponentsAxesDialog* tanksComponentsAxes_ = nullptr;
    DiagramMenu* menu_ = nullptr;
    CasesWindow* cases_ = nullptr;  // one list of cases, also opened from the menu
};
