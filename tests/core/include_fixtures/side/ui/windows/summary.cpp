#include "ui/report/pages.h"
