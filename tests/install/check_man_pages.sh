#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_man_pages.sh PAGE_DIR WINGLOADS WINGLOADS_CLI
# Renders both manual pages with every groff warning on (groff -ww) and with
# man -l --warnings: not one warning may come out. Then every option that a
# program's --help lists must be described in the page's OPTIONS section.
# Skips (77) without groff.
set -uo pipefail
pages=$1
declare -A program=([wingloads]=$2 [wingloads-cli]=$3)
command -v groff >/dev/null || { echo "groff is not installed"; exit 77; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
work=$(mktemp -d /tmp/wingloads-man.XXXXXX)
trap 'rm -rf "$work"' EXIT

for page in wingloads wingloads-cli; do
  src=$pages/$page.1
  groff -k -ww -b -z -man -Tutf8 "$src" 2>"$work/groff.err" || fail "$page.1: groff exit status $?"
  [ -s "$work/groff.err" ] && fail "$page.1: groff warnings:" && cat "$work/groff.err" >&2
  if command -v man >/dev/null; then
    MANWIDTH=80 man --warnings -l "$src" >"$work/$page.txt" 2>"$work/man.err" || fail "$page.1: man -l exit status $?"
    [ -s "$work/man.err" ] && fail "$page.1: man -l warnings:" && cat "$work/man.err" >&2
    grep -q '^NAME' "$work/$page.txt" || fail "$page.1: man -l rendered no NAME section"
  fi

  # The options of --help, each described in the page's OPTIONS section.
  groff -k -man -Tutf8 -P-cbou "$src" 2>/dev/null | awk '/^OPTIONS/ { f = 1; next } /^[A-Z]/ { f = 0 } f' >"$work/$page.plain"
  [ -s "$work/$page.plain" ] || fail "$page.1 has no OPTIONS section"
  env -u DISPLAY -u WAYLAND_DISPLAY "${program[$page]}" --help >"$work/$page.help" || fail "$page --help: exit status $?"
  options=$(grep -oE '(^|[[:space:],|[])--?[a-z][a-z-]*' "$work/$page.help" | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "$page --help lists no option"
  for option in $options; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/$page.plain" || fail "$page.1: OPTIONS does not describe $option"
  done
done
[ "$failures" -eq 0 ] && echo "manual pages: rendered without warnings, every --help option described"
exit $((failures > 0))
