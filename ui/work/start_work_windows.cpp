// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/work/start_work_windows.h"

#include <QDialog>
#include <QWidget>
#include <initializer_list>

#include "compute/normalise_circulation.h"
#include "compute/stages.h"
#include "input/data_file.h"
#include "output/data_file_write.h"
#include "ui/common/error_box.h"
#include "ui/dialogs/circulation_dialog.h"
#include "ui/dialogs/main_parameters_dialog.h"
#include "ui/dialogs/tanks_components_axes_dialog.h"
#include "ui/windows/cases_window.h"
#include "ui/work/diagram_menu.h"

namespace {

class StartWorkWindows : public WorkWindows {
public:
    StartWorkWindows(WingModel& model, QWidget& startWindow) : model_(model), start_(startWindow) {}

    ~StartWorkWindows() override {
        for (QWidget* built : std::initializer_list<QWidget*>{mainParameters_, circulation_, tanksComponentsAxes_,
                                                              menu_, cases_})
            delete built;
    }

    void OpenInputDialogs() override { MainParameters().exec(); }

    void ShowInputs() override {
        MainParameters().ShowMainParameters();
        Circulation().ShowCirculation();
        TanksComponentsAxes().ShowTanksComponentsAxes();
    }

    void OpenCases() override { Cases().exec(); }

private:
    MainParametersDialog& MainParameters() {
        if (!mainParameters_)
            mainParameters_ = new MainParametersDialog(model_, [this] { Circulation().exec(); }, &start_);
        return *mainParameters_;
    }

    CirculationDialog& Circulation() {
        if (!circulation_)
            circulation_ = new CirculationDialog(model_, [this] { TanksComponentsAxes().exec(); }, &start_);
        return *circulation_;
    }

    TanksComponentsAxesDialog& TanksComponentsAxes() {
        if (!tanksComponentsAxes_)
            tanksComponentsAxes_ = new TanksComponentsAxesDialog(
                model_,
                [this] {
                    // Called after every computation; the report is then available.
                    Menu().EnableReport();
                    return Menu().exec() == QDialog::Accepted;
                },
                &start_);
        return *tanksComponentsAxes_;
    }

    DiagramMenu& Menu() {
        if (!menu_) {
            menu_ = new DiagramMenu(model_, &start_, [this] { Cases().exec(); });
            // The typed values scaled to the integral 1, then saved and
            // computed as the third dialog's OK does; the circulation dialog
            // shows them.
            menu_->OfferNormalisation([this] {
                RunAction([this] {
                    NormaliseCirculation(model_);
                    SaveDataFile(model_);
                    RunComputation(model_);
                });
                Circulation().ShowCirculation();
            });
        }
        return *menu_;
    }

    CasesWindow& Cases() {
        if (!cases_) cases_ = new CasesWindow(model_, &start_);
        return *cases_;
    }

    WingModel& model_;
    QWidget& start_;
    // Children of the start window; null until first shown.
    MainParametersDialog* mainParameters_ = nullptr;
    CirculationDialog* circulation_ = nullptr;
    TanksComponentsAxesDialog* tanksComponentsAxes_ = nullptr;
    DiagramMenu* menu_ = nullptr;
    CasesWindow* cases_ = nullptr;  // one list of cases, also opened from the menu
};

}  // namespace

std::unique_ptr<WorkWindows> NewWorkWindows(WingModel& model, QWidget& startWindow) {
    return std::make_unique<StartWorkWindows>(model, startWindow);
}
