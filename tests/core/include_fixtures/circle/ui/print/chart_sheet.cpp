// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/chart_sheet.h"
