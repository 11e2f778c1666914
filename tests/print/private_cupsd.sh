#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private CUPS daemon for tests and benchmarks, sourced by their scripts:
# its own configuration, spool, state and logs in a temporary directory,
# listening only on a private UNIX socket, with one cups-pdf queue as its
# default printer. Every client started afterwards talks to this daemon only,
# with its own client configuration and no user's lpoptions.
#
#   source private_cupsd.sh
#   private_cupsd_start || exit      # sets WORK, SOCKET, QUEUE; PDFs land in $WORK/out
#   ...
#   private_cupsd_stop               # also from an EXIT trap
#
# private_cupsd_missing prints what is missing to run it (root, cupsd,
# cups-pdf), or nothing.

QUEUE=${QUEUE:-wingpdf}
# cups-pdf reads /etc/cups/cups-pdf-$INSTANCE.conf for cups-pdf:/$INSTANCE.
INSTANCE=${INSTANCE:-wingloads-$$}
PDF_CONF=/etc/cups/cups-pdf-$INSTANCE.conf
CUPSD_PID=
WORK=

private_cupsd_missing() {
  [ "$(id -u)" = 0 ] || { echo "not root"; return; }
  local tool
  for tool in cupsd lpadmin lpinfo lpstat; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; return; }
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || echo "cups-pdf is not installed"
}

private_cupsd_stop() {
  if [ -n "$CUPSD_PID" ]; then
    kill "$CUPSD_PID" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$CUPSD_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$CUPSD_PID" 2>/dev/null
    CUPSD_PID=
  fi
  rm -f "$PDF_CONF"
  if [ -n "$WORK" ]; then
    if [ -n "${WINGLOADS_CUPSD_KEEP:-}" ]; then echo "kept $WORK"; else rm -rf "$WORK"; fi
  fi
}

private_cupsd_start() {
  WORK=$(mktemp -d /tmp/wingloads-cups.XXXXXX) || return 1
  chmod 755 "$WORK"
  mkdir -p "$WORK"/{etc,spool/tmp,cache,state,log,out,cups-pdf-spool,tmp,home}
  chmod 777 "$WORK/out" "$WORK/cups-pdf-spool"
  SOCKET=$WORK/cups.sock

  cat > "$WORK/cups-files.conf" <<CONF
ServerRoot $WORK/etc
RequestRoot $WORK/spool
CacheDir $WORK/cache
StateDir $WORK/state
TempDir $WORK/spool/tmp
ErrorLog $WORK/log/error_log
AccessLog $WORK/log/access_log
PageLog $WORK/log/page_log
SystemGroup root
CONF
  cat > "$WORK/cupsd.conf" <<CONF
LogLevel info
Listen $SOCKET
Browsing No
WebInterface No
DefaultAuthType Basic
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat > "$PDF_CONF" <<CONF
Out $WORK/out
AnonDirName $WORK/out
Spool $WORK/cups-pdf-spool
Log $WORK/log
UserUMask 0000
CONF

  export CUPS_SERVER=$SOCKET CUPS_SERVERROOT=$WORK/etc HOME=$WORK/home TMPDIR=$WORK/tmp
  unset LPDEST PRINTER

  cupsd -f -c "$WORK/cupsd.conf" -s "$WORK/cups-files.conf" &
  CUPSD_PID=$!
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$CUPSD_PID" 2>/dev/null || { echo "cupsd did not start"; return 1; }
    sleep 0.1
  done
  lpstat -r | grep -q "is running" || { echo "cupsd does not answer on $SOCKET"; return 1; }

  local ppd
  ppd=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ && /_opt\.ppd/ {print $1; exit}')
  [ -n "$ppd" ] || ppd=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ {print $1; exit}')
  [ -n "$ppd" ] || { echo "no cups-pdf model found by lpinfo -m"; return 1; }
  lpadmin -p "$QUEUE" -v "cups-pdf:/$INSTANCE" -m "$ppd" -E -o pdftops-renderer-default=pdftocairo \
    || { echo "lpadmin could not add the queue"; return 1; }
  lpadmin -d "$QUEUE" || { echo "lpadmin could not make the queue the default"; return 1; }
  echo "queue $QUEUE ($ppd) is the default: $(lpstat -d)"
}
