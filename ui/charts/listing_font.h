// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face of the diagram windows' listings: monospaced, so that the numbers
// of the eleven lines stand in columns, and narrowed to three quarters of its
// width, so that a line of 27 characters (a three-letter label and a value of
// 100 or more) fits the 145-pixel listing of the windows with the wider chart.

#include <QFont>

QFont ListingFont();
