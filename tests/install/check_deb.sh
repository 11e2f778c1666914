#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_deb.sh BUILD_DIR VERSION ID SIZE...
# Builds the Debian package with CPack and checks it with dpkg-deb: the
# control fields (name, version, architecture, section, maintainer,
# description, the computed library dependencies and the listed fonts), the
# file list with modes and owners (the same files as an installation under
# /usr), and stripped programs. Skips (77) without cpack, dpkg-deb or
# dpkg-shlibdeps.
set -uo pipefail
build=$1 version=$2 id=$3
shift 3
sizes=("$@")
. "$(dirname "$0")/installed_files.sh"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
failures=0
work=$(mktemp -d /tmp/wingloads-deb.XXXXXX)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb=$work/wing-loads_${version}_$arch.deb
[ -f "$deb" ] || { ls "$work" >&2; echo "FAIL: no $deb" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wing-loads ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
field Maintainer | grep -qE '^[^<>]+ <[^<>@]+@[^<>@]+>$' || fail "Maintainer: $(field Maintainer)"
synopsis=$(field Description | sed -n 1p)
[ "$synopsis" = 'design loads on an aircraft wing' ] || fail "Description synopsis: $synopsis"
[ "$(field Description | wc -l)" -gt 2 ] || fail "Description has no extended text"

# Depends as package names: what dpkg-shlibdeps found for the linked
# libraries, and the fonts, libcups2 (loaded at the first print) and
# libxlsxwriter4 (loaded at the first workbook), which nothing links.
depends=$(field Depends | tr ',' '\n' | sed -E 's/^ *([^ ]+).*/\1/')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
               'libqcustomplot.*' libcups2 libxlsxwriter4 fonts-dejavu-core fonts-dejavu-extra; do
  printf '%s\n' "$depends" | grep -qx "$package" || fail "Depends lacks $package: $(field Depends)"
done
field Depends | grep -qE 'libc6 \(>= [0-9]' || fail "Depends: libc6 without a computed version: $(field Depends)"

# The files: those of an installation under /usr, owned by root.
dpkg-deb -c "$deb" >"$work/contents"
awk '$1 !~ /^d/ { print $1, $2, $6 }' "$work/contents" | sed 's| \./| |' >"$work/files"
awk '$2 != "root/root"' "$work/files" | grep . && fail "files not owned by root/root"
awk '{ print $1, $3 }' "$work/files" | sed -e 's/^-rwxr-xr-x /755 /' -e 's/^-rw-r--r-- /644 /' | sort -k2 >"$work/actual"
expected_files usr "$id" "${sizes[@]}" >"$work/expected"
diff -u "$work/expected" "$work/actual" || fail "package files differ from the expected list (- expected, + packaged)"

dpkg-deb -x "$deb" "$work/root"
for program in bin/wingloads bin/wingloads-cli lib/wing-loads/wingloads-work.so; do
  readelf -S "$work/root/usr/$program" | grep -q '\.debug_info' && fail "$program is not stripped"
done
[ "$failures" -eq 0 ] && echo "$(basename "$deb"): control fields and $(wc -l <"$work/expected") files checked"
exit $((failures > 0))
