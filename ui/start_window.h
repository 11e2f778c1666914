#pragma once
// The start window TForm25, the application's main window: the choice
// between entering the data in the dialogs and loading it from the data file.
// It owns the chain of input dialogs, the diagram menu and the load-case
// window, each created on its first showing and kept, with its texts, until
// the application ends.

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

public slots:
    void Button1Click();  // "Ввод в диалоговом режиме"
    void Button2Click();  // "Ввод из файла данных"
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
