#pragma once
#include "ui/common/a.h"
