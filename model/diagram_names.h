// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each of the twenty distributions of the diagram table is, in Russian
// and in English: its plain-language name, what the letters of its symbol
// stand for, its sign convention and its unit in tonnes-force. The diagram
// window's tooltip, the README and the man pages show this table.

#include <array>

#include "model/diagram_table.h"

struct DiagramName {
    const char* symbol;  // as in the diagram table, "QA"
    const char* nameRu;
    const char* nameEn;
    const char* symbolRu;  // what the letters stand for
    const char* symbolEn;
    const char* signRu;
    const char* signEn;
    const char* unit;  // tonnes-force unit, as the diagram's title has it: "Т", "Т/м", "Т*м"
};

// In the order of the diagram table: row i names the diagram whose RowOf is i.
extern const std::array<DiagramName, DiagramCount> DiagramNames;

const DiagramName& NameOf(DiagramId id);
