// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English texts of translations/wingloads_en.ts, compiled into the core at
// build time (tools/build/ts_catalogue.cpp writes the table), sorted by
// context, then source text, both compared bytewise.

#include <cstddef>
#include <span>

struct CatalogueEntry {
    const char* context;
    const char* source;
    const char* translation;
};

extern const std::span<const CatalogueEntry> EnglishCatalogue;
