// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/summary_diagrams.h"

#include <stdexcept>

const std::array<SummaryChart, SummaryChartCount> SummaryCharts = {{
    {"Перерезывающие силы", "Перерезывающие силы и результирующая", "Q, Т",
     {{{"TForm3", "аэродинамические силы", false},
       {"TForm9", "вес крыла", true},
       {"TForm10", "вес баков", true},
       {"TForm13", "вес агрегатов", true}}},
     {"TForm15", "результирующая", false}},
    {"Моменты", "Моменты и результирующий момент", "M, Т*м",
     {{{"TForm5", "аэродинамические силы", false},
       {"TForm8", "вес крыла", true},
       {"TForm12", "вес баков", true},
       {"TForm14", "вес агрегатов", true}}},
     {"TForm16", "результирующий", false}},
}};

const Diagram& TermDiagram(const SummaryTerm& term) {
    const Diagram* diagram = FindDiagram(term.window);
    if (!diagram) throw std::logic_error("summary term without a diagram row");
    return *diagram;
}

std::string TermSymbol(const SummaryTerm& term) {
    return std::string(term.subtracted ? "-" : "") + TermDiagram(term).symbol;
}

Distribution SignedValues(const WingModel& model, const SummaryTerm& term) {
    Distribution values = TermDiagram(term).values(model);
    if (term.subtracted)
        for (double& v : values) v = -v;
    return values;
}
