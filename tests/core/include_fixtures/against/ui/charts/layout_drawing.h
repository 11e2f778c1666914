#pragma once
#include "ui/windows/layout_window.h"
