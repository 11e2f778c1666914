#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# validate_with.sh TOOL ARG...: runs a validator of a freedesktop file and
# fails when it fails or reports any warning or error (desktop-file-validate
# "FILE: warning: ...", appstreamcli "W: ..."); its informational notes pass.
# Skips (77) when the tool is not installed.
set -uo pipefail
command -v "$1" >/dev/null || { echo "$1 is not installed"; exit 77; }
out=$("$@" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || { echo "FAIL: $1 exit status $status"; exit 1; }
if printf '%s\n' "$out" | grep -qE '^[WE]: |: (warning|error): '; then
  echo "FAIL: $1 reported warnings or errors"
  exit 1
fi
