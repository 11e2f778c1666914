// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the texts the core words itself (failure details, the
// input report, the diagram table's titles, the command line's messages).
// Russian is the language the texts are written in, so in Russian every
// text is returned as it is, byte for byte; in English a text is looked up
// in the English catalogue compiled from translations/wingloads_en.ts, the
// same file the windows' translation is compiled from, and a text that has
// no English there stays Russian.
//
// lupdate collects the texts of both spellings below into the .ts file
// (scripts/update-translations.sh); the context groups them for the
// translator and must be a string literal.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum class TextLanguage { Russian, English };

// "ru" or "en", as the command line and the settings name them.
std::optional<TextLanguage> TextLanguageNamed(std::string_view name);
const char* TextLanguageName(TextLanguage language);

// The language a locale name asks for ("ru_RU.UTF-8" → Russian, "en_GB" →
// English). The C and POSIX locales and an empty name choose no language, so
// the program keeps its own, Russian.
TextLanguage LocaleTextLanguage(std::string_view localeName);
// The locale of messages from the environment, as the C library orders it:
// LC_ALL, then LC_MESSAGES, then LANG; "" when none is set.
std::string LocaleOfMessages();

// The language of the run; Russian until a program sets another. Set once at
// start, before any text is looked up (not guarded for threads).
void SetTextLanguage(TextLanguage language);
TextLanguage CurrentTextLanguage();

// The text in the language of the run.
const char* Translate(const char* context, const char* text);

// `pattern` with %1, %2, … replaced by the arguments in their order.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Marks a text of a table for translation where it is written; the code
// that shows it calls Translate with the same context.
#define TEXT_NOOP(context, text) text

// A text of the program's tables (the diagrams, the summary charts, the input
// fields, the units), marked with TEXT_NOOP("Tables", …), in the language of
// the run.
inline const char* TableText(const char* text) { return Translate("Tables", text); }
