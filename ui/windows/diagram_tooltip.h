// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram window's tooltip: what its distribution is (its name, what the
// letters of its symbol stand for, its sign convention and its unit), from
// the table of names (model/diagram_names.h), in Russian when the default
// locale is Russian and in English otherwise.

#include <QString>

#include "model/diagram_table.h"

QString DiagramToolTip(const Diagram& diagram);
