#include "ui/print/chart_sheet.h"
