#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds wing-loads with its tests and runs them all;
# then builds the core once more with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the core tests under them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWINGLOADS_GUI=OFF \
      -DWINGLOADS_BENCH=OFF -DWINGLOADS_SANITIZE=ON
cmake --build build-asan
(cd build-asan && ctest --output-on-failure)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWINGLOADS_GUI=ON -DWINGLOADS_BENCH=ON
cmake --build build
cd build && ctest --output-on-failure
