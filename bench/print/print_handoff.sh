#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bench_ui_print_handoff against a private print service: a private CUPS
# daemon with a cups-pdf queue (tests/print/private_cupsd.sh), stopped so that
# the jobs are taken and wait instead of loading the machine while the next
# ones are timed. Needs root; the daemon is stopped on every way out.
#
# usage: print_handoff.sh <bench_ui_print_handoff> [rounds]

set -u
BENCH=${1:?usage: print_handoff.sh <bench_ui_print_handoff> [rounds]}
source "$(dirname "$0")/../../tests/print/private_cupsd.sh"
missing=$(private_cupsd_missing)
[ -z "$missing" ] || { echo "cannot start a private print service: $missing"; exit 1; }
trap private_cupsd_stop EXIT
private_cupsd_start || exit 1
cupsdisable "$QUEUE" || exit 1
"$BENCH" "${@:2}"
