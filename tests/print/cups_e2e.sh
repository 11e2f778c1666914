#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
# cups-pdf reads /etc/cups/cups-pdf-$INSTANCE.conf for cups-pdf:/$INSTANCE; the
# name is this run's own, so that runs side by side do not share the file.
INSTANCE=wingloads-e2e-$$
source "$(dirname "$0")/private_cupsd.sh"

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -n "${WORK:-}" ] && tail -n 20 "$WORK/log/error_log" 2>/dev/null; exit 1; }

missing=$(private_cupsd_missing)
[ -z "$missing" ] || skip "$missing"
for tool in lpoptions cupsreject ipptool pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

trap private_cupsd_stop EXIT
private_cupsd_start || fail "the private print service did not start"
export QT_QPA_PLATFORM=offscreen

# A landscape job comes back from cups-pdf either on a landscape page or, as
# a printer puts it on its paper, turned onto an upright sheet: then most of
# its words run up the page (their boxes are higher than wide).
is_landscape() {
  awk -v w="$2" -v h="$3" 'BEGIN {exit !(w > h)}' && return 0
  # Only words of some length count: a short one such as a tick label "0.1"
  # may be higher than wide either way.
  pdftotext -bbox "$1" - | awk -F'"' '/<word / {
      text = $NF; sub(/^>/, "", text); sub(/<\/word>.*/, "", text)
      if (length(text) < 6) next
      if ($8 - $4 > $6 - $2) up++; else across++ }
    END {exit !(up > across)}'
}

# The media attribute of a job as the print service holds it.
PRINTER_URI="ipp://$(printf '%s' "$SOCKET" | sed 's,/,%2F,g')/printers/$QUEUE"
cat > "$WORK/job-media.test" <<'IPP'
{
  OPERATION Get-Job-Attributes
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR integer job-id $job_id
  ATTR name requesting-user-name $user
  ATTR keyword requested-attributes media
  STATUS successful-ok
}
IPP
job_media() {
  ipptool -d job_id="$1" -d user="$(id -un)" -tv "$PRINTER_URI" "$WORK/job-media.test" 2>/dev/null |
    awk -F' = ' '/^ *media \(/ {print $2; exit}'
}

# One round of presses on one paper: print_round MEDIA WIDTH HEIGHT PWG_NAME.
# MEDIA is what lpoptions sets ("" leaves the queue's default, A4), WIDTH x
# HEIGHT the paper in points, PWG_NAME the paper's self-describing name, which
# the job's media may carry instead of the short one. Every press is
# one job, sent with the media the user chose, and cups-pdf puts its pages on
# that paper instead of scaling them onto another one.
JOBS=4
round=0
print_round() {
  local media=$1 paper_w=$2 paper_h=$3 media_pwg=$4 expect_media=${1:-A4}
  round=$((round + 1))
  local out=$WORK/out/round$round
  if [ -n "$media" ]; then
    lpoptions -p "$QUEUE" -o media="$media" >/dev/null || fail "lpoptions could not set media=$media"
  fi
  echo "round $round: paper ${media:-as the queue has it}"
  timeout 60 "$DRIVER" print || fail "the driver reported an error box while printing"
  # Done when the queue has no job left to complete and the PDFs are there
  # (cups-pdf writes each before the job completes); at most 20 s.
  for _ in $(seq 200); do
    if [ -z "$(lpstat -W not-completed -o "$QUEUE" 2>/dev/null)" ] &&
       [ "$(find "$WORK/out" -maxdepth 1 -name '*.pdf' -size +0 | wc -l)" -ge $JOBS ]; then
      break
    fi
    sleep 0.1
  done
  mkdir -p "$out"
  find "$WORK/out" -maxdepth 1 -name '*.pdf' -exec mv {} "$out" \;
  mapfile -t PDFS < <(find "$out" -name '*.pdf' -size +0)
  [ "${#PDFS[@]}" = $JOBS ] || fail "expected $JOBS PDFs from cups-pdf, found ${#PDFS[@]}: $(ls "$out")"
  [ -z "$(lpstat -W not-completed -o "$QUEUE" 2>/dev/null)" ] || fail "jobs still not completed after 20 s"

  local portrait=0 landscape=0 report=0 calculation=0 pdf info pages width height text lines job job_media_name
  for pdf in "${PDFS[@]}"; do
    info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
    pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
    read -r width height < <(awk '/^Page size:/ {print $3, $5}' <<<"$info")
    text=$(pdftotext -layout "$pdf" -)
    job=$(sed -n 's/.*-job_\([0-9][0-9]*\)\.pdf$/\1/p' <<<"$pdf")
    job_media_name=$(job_media "$job")
    echo "$(basename "$pdf"): $pages page(s), ${width} x ${height} pt, job $job media ${job_media_name:-none}"
    case "$job_media_name" in
      "$expect_media"|"$media_pwg") ;;
      *) fail "job $job was sent with media '${job_media_name}', not $expect_media" ;;
    esac
    # The paper, upright or turned (a landscape page may come either way).
    awk -v w="$width" -v h="$height" -v pw="$paper_w" -v ph="$paper_h" 'BEGIN {
        d1 = (w - pw) ^ 2 + (h - ph) ^ 2; d2 = (w - ph) ^ 2 + (h - pw) ^ 2
        exit !(d1 < 9 || d2 < 9) }' || fail "$(basename "$pdf") is ${width} x ${height} pt, not on the paper ${paper_w} x ${paper_h}"
    if [ "$pages" -gt 1 ]; then
      # The calculation report: title page, input data, layout, ten pages of
      # diagrams; every page on the paper, the layout's upright or turned.
      [ "$pages" -ge 13 ] || fail "the calculation report has $pages pages"
      for label in "Расчет нагрузок крыла" "ИСХОДНЫЕ ДАННЫЕ" "КОМПОНОВКА КРЫЛА" "Обозначения"; do
        grep -q "$label" <<<"$text" || fail "the calculation report lacks \"$label\""
      done
      pdfinfo -f 1 -l "$pages" "$pdf" | awk -v pw="$paper_w" -v ph="$paper_h" '/^Page +[0-9]+ size:/ {
          w = $4; h = $6; d1 = (w - pw) ^ 2 + (h - ph) ^ 2; d2 = (w - ph) ^ 2 + (h - pw) ^ 2
          if (!(d1 < 9 || d2 < 9)) bad++ }
        END {exit bad > 0}' || fail "a page of the calculation report is not on the paper ${paper_w} x ${paper_h}"
      calculation=$((calculation + 1))
    elif grep -q "ИСХОДНЫЕ ДАННЫЕ:" <<<"$text"; then
      lines=$(grep -c '[^[:space:]]' <<<"$text")
      # 48 lines; on the narrow A5 the longest lines wrap onto more.
      if [ "$paper_w" -lt 500 ]; then
        [ "$pages" = 1 ] && [ "$lines" -gt 48 ] || fail "the report on A5 has $pages page(s) and $lines lines"
      else
        [ "$pages" = 1 ] && [ "$lines" = 48 ] || fail "the report has $pages page(s) and $lines lines"
      fi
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
      [ "$(awk -v w="$width" -v h="$height" 'BEGIN {print (w < h)}')" = 1 ] || fail "the diagram's page is not upright"
      portrait=$((portrait + 1))
    fi
  done
  [ "$report" = 1 ] && [ "$landscape" = 1 ] && [ "$portrait" = 1 ] && [ "$calculation" = 1 ] \
    || fail "expected one input report, one landscape layout, one portrait diagram and one calculation report"
}

# 1. Four presses (a diagram, the layout, the input data, the calculation
#    report), four jobs, four PDFs, on the queue's default paper and on the
#    paper the user sets with lpoptions, as a short or a PWG name.
print_round "" 595 842 iso_a4_210x297mm
print_round A4 595 842 iso_a4_210x297mm
print_round A5 420 595 iso_a5_148x210mm
print_round Letter 612 792 na_letter_8.5x11in
print_round na_letter_8.5x11in 612 792 na_letter_8.5x11in
lpoptions -p "$QUEUE" -r media >/dev/null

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

[ -z "$(find "$WORK/out" -maxdepth 1 -name '*.pdf')" ] || fail "a refused job produced output"
echo "PASS"
