#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_deb_in_chroot.sh BUILD_DIR VERSION
# Installs the Debian package as on a fresh machine of the host's Debian
# release: apt-get install ./wing-loads_*.deb, without recommended packages,
# in a throw-away root made by debootstrap. There both programs answer
# --version, no library is missing, wingloads-cli computes the installed
# example and the desktop program starts (offscreen) and keeps running.
#
# The base system is made once per build directory (BUILD_DIR/chroot-test)
# and copied for each run; the packages apt fetches are kept beside it.
# Skips (77) when not root, when debootstrap, chroot, unshare or cpack is
# missing, or when the base system or the package lists cannot be fetched.
set -uo pipefail
build=$1 version=$2
[ "$(id -u)" -eq 0 ] || { echo "not root"; exit 77; }
for tool in debootstrap chroot unshare cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
. /etc/os-release
suite=${VERSION_CODENAME:-}
[ -n "$suite" ] || { echo "no VERSION_CODENAME in /etc/os-release"; exit 77; }

cache=$build/chroot-test
mkdir -p "$cache/archives/partial"
exec 9>"$cache/lock"
flock 9
if [ ! -d "$cache/base-$suite" ]; then
  rm -rf "$cache/base.new"
  debootstrap --variant=minbase "$suite" "$cache/base.new" >"$cache/debootstrap.log" 2>&1 \
    || { tail -5 "$cache/debootstrap.log"; echo "debootstrap of $suite failed: no base system"; exit 77; }
  mv "$cache/base.new" "$cache/base-$suite"
fi

work=$(mktemp -d /var/tmp/wingloads-chroot.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
root=$work/root
cp -a "$cache/base-$suite" "$root"
cp "$work"/deb/wing-loads_"$version"_*.deb "$root/tmp/"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"  # no services start
chmod 755 "$root/usr/sbin/policy-rc.d"

# In a mount namespace of its own, so the mounts end with it.
unshare --mount --propagation private bash -s "$root" "$cache/archives" "$version" <<'INSIDE'
set -uo pipefail
root=$1 archives=$2 version=$3
mount --bind "$archives" "$root/var/cache/apt/archives"
mount -t proc proc "$root/proc"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

in_root apt-get update -q >/tmp/apt-update.log 2>&1 || { tail -5 /tmp/apt-update.log; echo "apt-get update failed"; exit 77; }
in_root sh -c 'cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./wing-loads_*.deb' \
  >"$root/tmp/install.log" 2>&1 || { tail -20 "$root/tmp/install.log"; echo "FAIL: apt-get install ./wing-loads_*.deb" >&2; exit 1; }
echo "$(grep -c '^Setting up' "$root/tmp/install.log") packages set up"

out=$(in_root wingloads-cli --version) || fail "wingloads-cli --version: exit status $?"
[ "$out" = "wingloads-cli $version" ] || fail "wingloads-cli --version printed '$out'"
out=$(in_root wingloads --version) || fail "wingloads --version: exit status $?"
[ "$out" = "wingloads $version" ] || fail "wingloads --version printed '$out'"
for program in bin/wingloads bin/wingloads-cli lib/wing-loads/wingloads-work.so; do
  in_root ldd "/usr/$program" | grep 'not found' && fail "$program: libraries not found"
done
# The report, made by the work module that the program loads.
in_root sh -c 'cd /tmp && wingloads --report /tmp/report.pdf /usr/share/doc/wing-loads/examples/default-wing.txt' \
  >/tmp/report.log 2>&1 || { status=$?; cat /tmp/report.log >&2; fail "wingloads --report: exit status $status"; }
[ "$(head -c 5 "$root/tmp/report.pdf" 2>/dev/null)" = "%PDF-" ] || fail "wingloads --report wrote no PDF"
header=$(in_root sh -c 'cd /tmp && wingloads-cli /usr/share/doc/wing-loads/examples/default-wing.txt' | head -1)
[ "${header%$'\r'}" = 'k,Z,"Z, м","PA, Т/м","QA, Т","MA, Т*м","PK, Т/м","QK, Т","MK, Т*м","PB, Т/м","QB, Т","MB, Т*м","QG, Т","MG, Т*м","Q, Т","M, Т*м","MA1, Т*м","MK1, Т*м","PK1, Т*м","PA1, Т*м","MB1, Т*м","PK2, Т*м","PA2, Т*м"' ] \
  || fail "wingloads-cli on the installed example: header '$header'"
# Started without a display server, the desktop program must still be
# running after five seconds: the timeout's status 124 is success here.
in_root sh -c 'cd /tmp && QT_QPA_PLATFORM=offscreen timeout 5 wingloads' >/tmp/start.log 2>&1
status=$?
[ "$status" -eq 124 ] || { cat /tmp/start.log >&2; fail "wingloads ended on its own with status $status"; }
[ "$failures" -eq 0 ] && echo "installed in a fresh $(. "$root/etc/os-release"; echo "$PRETTY_NAME") root: both programs run"
exit $((failures > 0))
INSIDE
