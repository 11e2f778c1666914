#pragma once
#include "ui/common/c.h"
