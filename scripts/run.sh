#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds wing-loads and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Benchmarks stay off (they need Google Benchmark), even in a build directory
# that scripts/test.sh configured with them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWINGLOADS_BENCH=OFF
cmake --build build --target wingloads
exec build/app/wingloads
