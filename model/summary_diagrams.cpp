// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/summary_diagrams.h"
#include "model/text_language.h"

#include <stdexcept>

const std::array<SummaryChart, SummaryChartCount> SummaryCharts = {{
    {TEXT_NOOP("Tables", "Перерезывающие силы"), TEXT_NOOP("Tables", "Перерезывающие силы и результирующая"), "Q, Т",
     {{{"TForm3", TEXT_NOOP("Tables", "аэродинамические силы"), false},
       {"TForm9", TEXT_NOOP("Tables", "вес крыла"), true},
       {"TForm10", TEXT_NOOP("Tables", "вес баков"), true},
       {"TForm13", TEXT_NOOP("Tables", "вес агрегатов"), true}}},
     {"TForm15", TEXT_NOOP("Tables", "результирующая"), false}},
    {TEXT_NOOP("Tables", "Моменты"), TEXT_NOOP("Tables", "Моменты и результирующий момент"), "M, Т*м",
     {{{"TForm5", TEXT_NOOP("Tables", "аэродинамические силы"), false},
       {"TForm8", TEXT_NOOP("Tables", "вес крыла"), true},
       {"TForm12", TEXT_NOOP("Tables", "вес баков"), true},
       {"TForm14", TEXT_NOOP("Tables", "вес агрегатов"), true}}},
     {"TForm16", TEXT_NOOP("Tables", "результирующий"), false}},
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
