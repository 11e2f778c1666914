#include "ui/common/a.h"
