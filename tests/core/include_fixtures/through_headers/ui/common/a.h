#pragma once
#include "ui/common/b.h"
