#pragma once
#include "ui/print/page_job.h"
