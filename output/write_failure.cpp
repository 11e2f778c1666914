// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/write_failure.h"

#include "input/file_place.h"

Failure FailedWrite(const Failure& failure, const std::string& path) {
    return failure.detail().empty() ? failure.WithDetail(FilePlace(path)) : failure;
}
