// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Расчетные случаи" (TCases): a list of load cases, each a
// complete set of inputs computed on a model of its own, and the envelope of
// the resultant shear Q, the resultant moment M, the moment about the
// reference axis MB1 and the bending PK2 and twisting PA2 moments over them:
// every case's curve, the maximum and minimum as thick lines, and the eleven
// listing stations with the governing cases. The dialogs' model is only read,
// to copy its inputs as a case ("Текущие данные").
//
// Of a computed case the window keeps only what it draws and lists (the five
// quantities and three inputs, DrawnCase), folding the case into the envelope
// as soon as it is computed; a case read from a data file gives its model
// back then and is read again for a variant. Many cases are computed with a
// progress dialog that can stop the work: the cases computed until then are
// kept.

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cases/case_names.h"
#include "cases/envelope.h"
#include "cases/load_case.h"

class QComboBox;
class QCustomPlot;
class QLabel;
class QPushButton;
class QTableWidget;
class CaseCurves;
class ChartTools;
class FlightEnvelopeWindow;
struct Diagram;

// What the window keeps of a case that enters the envelope.
struct DrawnCase {
    std::array<Distribution, EnvelopeQuantityCount> values{};  // Q, M, MB1, PK2, PA2
    double loadFactor = 0;
    int tankCount = 0;
    int componentCount = 0;
};

class CasesWindow : public QDialog {
    Q_OBJECT
public:
    explicit CasesWindow(const WingModel& dialogs, QWidget* parent = nullptr);
    ~CasesWindow() override;

    // The cases; one read from a data file keeps no model once computed.
    const std::vector<LoadCase>& Cases() const { return cases_; }
    const Envelope& CurrentEnvelope() const { return *envelope_; }
    // The envelope quantity shown: 0 to 4 for Q, M, MB1, PK2, PA2.
    int Quantity() const;
    QCustomPlot* chart() const { return chart_; }
    // Zoom, read-out and export of the envelope chart.
    ChartTools& tools() const { return *tools_; }

    // What the buttons do once their questions are answered. Failures are
    // shown in the error box; a case that fails is kept and marked.
    void AddFiles(const QStringList& paths);
    void AddCurrentInputs();
    void AddVariant(int row, std::optional<double> loadFactor, bool noFuel);
    void RemoveCase(int row);
    void RenameCase(int row, const QString& name);
    void OpenList(const QString& path);
    void SaveList(const QString& path);
    void ShowQuantity(int quantity);

    // The envelope CSV of all five quantities, as wingloads-cli --envelope
    // writes it, the cases named as in the list.
    QByteArray EnvelopeCsvBytes() const;
    // The cases' names in the list's order, as the envelope numbers them.
    std::vector<std::string> CaseNamesInOrder() const;
    // "Огибающая полёта…": the window, made once and kept with its data; its
    // "Добавить случаи" appends the design cases to this list.
    FlightEnvelopeWindow& Flight();

private slots:
    void AddFilesClick();
    void VariantClick();
    void RenameClick();
    void RemoveClick();
    void OpenListClick();
    void SaveListClick();

protected:
    // Opens within the screen's free area, as the other windows do.
    void showEvent(QShowEvent* event) override;

private:
    struct Appended {
        int cut = 0;            // names cut to their bound
        std::size_t added = 0;  // cases appended
        bool cancelled = false;  // stopped by the user before the last case
    };
    // Computes `count` cases made one at a time by `make` and appends each,
    // named by names_ and folded into the envelope, with the progress shown.
    // `make` is called on several threads at once, each time for another index.
    Appended AppendCases(std::size_t count, const std::function<LoadCase(std::size_t)>& make);
    // The same for cases at hand, saying in the status line when the work
    // was stopped or names were cut; how many names were cut.
    int Append(std::vector<LoadCase> added);
    // A case computed and made ready to keep, on any thread: what the window
    // draws of it copied out, its model let go when it has a data file.
    struct ReadyCase {
        explicit ReadyCase(LoadCase c);
        LoadCase loadCase;
        std::unique_ptr<DrawnCase> drawn;  // null: the case does not enter the envelope
        Distribution stationZ{};           // of a case that enters it
    };
    // Keeps a case made ready and folds it into the envelope.
    void Keep(ReadyCase ready);
    // The envelope formed anew from the cases kept (after a removal).
    void FoldAgain();
    void ShowNamesCut(int count, const QString& before = QString());
    void Refresh();
    void FillCaseTable();
    void FillChart();
    void FillStationTable();
    void UpdateButtons();
    const Diagram& ShownDiagram() const;
    // The read-out's words for station k: the envelope there and its cases.
    QString ReadOutText(int k) const;
    QString CaseName(int index) const;
    int SelectedRow() const;

    const WingModel& dialogs_;
    std::vector<LoadCase> cases_;
    std::vector<std::unique_ptr<DrawnCase>> drawn_;  // null: the case does not enter
    CaseNames names_;  // the names cases_ hold, bounded and unique
    std::vector<QColor> colors_;  // each case keeps the colour it got when added
    int colorsGiven_ = 0;
    std::unique_ptr<Envelope> envelope_;
    std::unique_ptr<EnvelopeFold> fold_;  // the cases folded into envelope_
    bool filling_ = false;  // the case table is being filled, not edited

    QTableWidget* caseTable_ = nullptr;
    QPushButton* variant_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* remove_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* quantity_ = nullptr;
    QCustomPlot* chart_ = nullptr;
    CaseCurves* moreCurves_ = nullptr;  // the cases the legend does not name
    std::unique_ptr<ChartTools> tools_;
    QLabel* readOut_ = nullptr;
    int readOutStation_ = -1;  // the station the read-out line names; -1: none yet
    QTableWidget* stationTable_ = nullptr;
    FlightEnvelopeWindow* flightEnvelope_ = nullptr;
};
