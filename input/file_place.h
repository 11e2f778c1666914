// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a failure's second line names a file and the text found in it: the
// file by its absolute path (a relative name is taken in the current
// directory, where the user can look for it), the text in «» quotes.

#include <string>
#include <string_view>

// The path made absolute against the current directory, not resolved
// further (links and ".." stay as the user wrote them).
std::string AbsolutePath(const std::string& path);

// "Файл «/home/u/wing.txt»".
std::string FilePlace(const std::string& path);

// The text in «» quotes, cut after 40 bytes (at a character's end) with "…",
// so that a long run of garbage does not fill the error box.
std::string QuotedText(std::string_view text);
