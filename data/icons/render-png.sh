#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's SVG icon into the PNG sizes that data/icons/png holds
# and the build installs and compiles in. Run after changing the SVG; needs
# rsvg-convert (Debian package librsvg2-bin), which the build itself does not.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p png
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" wingloads.svg -o "png/$size.png"
done
