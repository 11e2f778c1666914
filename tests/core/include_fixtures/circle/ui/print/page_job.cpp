// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/page_job.h"
#include "ui/print/chart_sheet.h"
