#!/usr/bin/env bash
# Installs what is missing, builds wing-loads and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target wingloads
exec build/app/wingloads
