#include "ui/print/page_job.h"
#include "ui/print/chart_sheet.h"
