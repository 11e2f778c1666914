#!/bin/bash
# Printing end to end through a real print service: starts a private CUPS
# daemon (own configuration, spool, state and logs in a temporary directory,
# listening only on a private UNIX socket), adds a cups-pdf queue as its
# default printer and lets the driver press the print buttons. Checks the PDFs
# that arrive, then that a queue refusing jobs, a queue that denies the user
# and a missing print server each show the error box. The daemon is stopped
# by its process id on every way out.
#
# usage: cups_e2e.sh <print_e2e_driver>     (as root; exit 77 = skipped)

set -u
DRIVER=${1:?usage: cups_e2e.sh <print_e2e_driver>}
QUEUE=wingpdf
INSTANCE=wingloads-e2e   # cups-pdf reads /etc/cups/cups-pdf-$INSTANCE.conf for cups-pdf:/$INSTANCE

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -n "${WORK:-}" ] && tail -n 20 "$WORK/log/error_log" 2>/dev/null; exit 1; }

[ "$(id -u)" = 0 ] || skip "not root"
for tool in cupsd lpadmin lpinfo cupsreject lpstat pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "cups-pdf is not installed"

WORK=$(mktemp -d /tmp/wingloads-cups.XXXXXX)
CUPSD_PID=
PDF_CONF=/etc/cups/cups-pdf-$INSTANCE.conf
cleanup() {
  if [ -n "$CUPSD_PID" ]; then
    kill "$CUPSD_PID" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$CUPSD_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$CUPSD_PID" 2>/dev/null
  fi
  rm -f "$PDF_CONF"
  if [ -n "${WINGLOADS_E2E_KEEP:-}" ]; then echo "kept $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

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

# Every client of this test talks to the private daemon only, with its own
# client configuration and no user's lpoptions.
export CUPS_SERVER=$SOCKET CUPS_SERVERROOT=$WORK/etc HOME=$WORK/home TMPDIR=$WORK/tmp
export QT_QPA_PLATFORM=offscreen
unset LPDEST PRINTER

cupsd -f -c "$WORK/cupsd.conf" -s "$WORK/cups-files.conf" &
CUPSD_PID=$!
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd did not start"
  sleep 0.1
done
lpstat -r | grep -q "is running" || fail "cupsd does not answer on $SOCKET"

PPD=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ && /_opt\.ppd/ {print $1; exit}')
[ -n "$PPD" ] || PPD=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ {print $1; exit}')
[ -n "$PPD" ] || fail "no cups-pdf model found by lpinfo -m"
lpadmin -p "$QUEUE" -v "cups-pdf:/$INSTANCE" -m "$PPD" -E -o pdftops-renderer-default=pdftocairo \
  || fail "lpadmin could not add the queue"
lpadmin -d "$QUEUE" || fail "lpadmin could not make the queue the default"
echo "queue $QUEUE ($PPD) is the default: $(lpstat -d)"

# A landscape job comes back from cups-pdf either on a landscape page or, as
# a printer puts it on its paper, turned onto an upright sheet: then most of
# its words run up the page (their boxes are higher than wide).
is_landscape() {
  awk -v w="$2" -v h="$3" 'BEGIN {exit !(w > h)}' && return 0
  pdftotext -bbox "$1" - | awk -F'"' '/<word / && length($NF) > 6 {
      if ($8 - $4 > $6 - $2) up++; else across++ }
    END {exit !(up > across)}'
}

# 1. Three presses, three jobs, three PDFs.
timeout 60 "$DRIVER" print || fail "the driver reported an error box while printing"
# Done when the queue has no job left to complete and the three PDFs are
# there (cups-pdf writes each before the job completes); at most 20 s.
for _ in $(seq 200); do
  if [ -z "$(lpstat -W not-completed -o "$QUEUE" 2>/dev/null)" ] &&
     [ "$(find "$WORK/out" -name '*.pdf' -size +0 | wc -l)" -ge 3 ]; then
    break
  fi
  sleep 0.1
done
mapfile -t PDFS < <(find "$WORK/out" -name '*.pdf' -size +0)
[ "${#PDFS[@]}" = 3 ] || fail "expected 3 PDFs from cups-pdf, found ${#PDFS[@]}: $(ls "$WORK/out")"
[ -z "$(lpstat -W not-completed -o "$QUEUE" 2>/dev/null)" ] || fail "jobs still not completed after 20 s"

portrait=0 landscape=0 report=0
for pdf in "${PDFS[@]}"; do
  info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
  pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
  read -r width height < <(awk '/^Page size:/ {print $3, $5}' <<<"$info")
  text=$(pdftotext -layout "$pdf" -)
  echo "$(basename "$pdf"): $pages page(s), ${width} x ${height} pt"
  if grep -q "ИСХОДНЫЕ ДАННЫЕ:" <<<"$text"; then
    lines=$(grep -c '[^[:space:]]' <<<"$text")
    [ "$pages" = 1 ] && [ "$lines" = 48 ] || fail "the report has $pages page(s) and $lines lines"
    # The labels come back as text; cups-pdf's own conversion chain (pdftopdf,
    # pdftocairo, Ghostscript) may re-encode some digit glyphs without text.
    for label in "Хорда корневая:" "Количество топливных баков:" "Относительная циркуляция, 11 значений:"; do
      grep -q "$label" <<<"$text" || fail "the report lacks \"$label\""
    done
    report=$((report + 1))
  elif is_landscape "$pdf" "$width" "$height"; then
    [ "$pages" = 1 ] || fail "the layout has $pages pages"
    landscape=$((landscape + 1))
  else
    [ "$pages" = 1 ] || fail "the diagram has $pages pages"
    portrait=$((portrait + 1))
  fi
done
[ "$report" = 1 ] && [ "$landscape" = 1 ] && [ "$portrait" = 1 ] \
  || fail "expected one report, one landscape layout and one portrait diagram"

# 2. A queue that refuses jobs: each press shows the error box.
cupsreject -r "test of a refusing queue" "$QUEUE" || fail "cupsreject failed"
out=$(timeout 60 "$DRIVER" fail before-job) || fail "no error box for a queue that refuses jobs: $out"
echo "$out"
grep -q "не принимает задания" <<<"$out" || fail "the error box does not say that the printer refuses jobs"
cupsaccept "$QUEUE"

# 3. A queue that accepts jobs but denies this user: the job is rendered,
#    handed over and refused; the error box gives the print service's text.
lpadmin -p "$QUEUE" -u deny:root || fail "lpadmin could not deny the user"
out=$(timeout 60 "$DRIVER" fail) || fail "no error box for a job the print service refuses: $out"
echo "$out"
grep -q "не принял задание" <<<"$out" || fail "the error box does not say that the job was refused"
lpadmin -p "$QUEUE" -u allow:all

# 4. No print server at all.
out=$(CUPS_SERVER=$WORK/no-such-cupsd.sock timeout 60 "$DRIVER" fail before-job) || fail "no error box without a print server: $out"
echo "$out"
grep -q "Служба печати недоступна" <<<"$out" || fail "the error box does not say that the print service is missing"

[ "$(find "$WORK/out" -name '*.pdf' | wc -l)" = 3 ] || fail "a refused job produced output"
echo "PASS"
