// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper that a print queue's media name stands for. The user chooses it
// with lpoptions (-o media=A5), or the queue has it as its default; the names
// are the short ones of the PPD files and of lpoptions ("A4", "A5", "Letter",
// "Legal", any case) or the self-describing PWG names that carry their size
// ("iso_a4_210x297mm", "na_letter_8.5x11in"). A media option may list more
// than the size ("A4,Tray1"); the first part that names a paper counts.

#include <QPageSize>
#include <QString>
#include <optional>

// The paper, upright; nothing when the name gives no size. A size that no
// printer has (a side under 5 mm or over 20 m, or beyond what a page can
// hold) throws a Failure that names `printer`, the queue the media is of.
std::optional<QPageSize> MediaPageSize(const QString& media, const QString& printer);
