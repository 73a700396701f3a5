#!/usr/bin/env bash
# `captiontest --report --text` with texts of 10, 100 and 256 characters (the bound of a user's
# text) against the report of the sample (20 characters), the whole command, under the current
# locale and under `--locale all`, taking turns, after one warm-up round that is not counted.
# The texts are cut from copies of the sample, so that each length has the sample's scripts in
# the same proportions and only the length changes.
#
#   bash bench/report_text.sh [ROUNDS]  (default 15; BUILD_DIR defaults to build-bench)
#
# Reports median, minimum and maximum of each, and each text's time over the sample's, round by
# round. No display; the fonts are the machine's (FONTCONFIG_FILE passes through).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
source bench/common.sh
bench_setup captiontest

program=$build/src/captiontest
sample="한글 English 漢字 あずまんが"
sample_cut() {  # sample_cut N: N characters of copies of the sample, counted in a UTF-8 locale whatever LANG is
  local LC_ALL=C.UTF-8 text=""
  while ((${#text} < $1)); do text+=$sample; done
  printf '%s' "${text:0:$1}"
}
texts=("" "$(sample_cut 10)" "$(sample_cut 100)" "$(sample_cut 256)")
elapsed() {  # elapsed ARGS...: ns of wall time the report takes; 1 (a character with no font) is a report too
  local start=$EPOCHREALTIME status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --report "$@" >/dev/null || status=$?
  local end=$EPOCHREALTIME
  ((status <= 1)) || { echo "captiontest --report $* failed ($status)" >&2; exit 1; }
  echo $(( (${end/./} - ${start/./}) * 1000 ))
}
round() {  # one line: the sample, 10, 100, 256 characters; then the same under --locale all
  local order=$1 times=() k
  for k in 0 1 2 3 4 5 6 7; do
    local n=$(((order + k) % 8)) text args=()
    text=${texts[n % 4]}
    [[ -n $text ]] && args+=(--text "$text")
    ((n >= 4)) && args+=(--locale all)
    times[n]=$(elapsed "${args[@]}")
  done
  echo "${times[*]}"
}
round 0 >/dev/null  # warm-up
for ((i = 0; i < rounds; i++)); do round "$i"; done >"$results"

echo "$rounds rounds, LANG=$LANG, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "--report, ms:"
echo "  the sample (20 characters): $(column '$1 / 1e6' %.1f)"
echo "  10 characters:              $(column '$2 / 1e6' %.1f)"
echo "  100 characters:             $(column '$3 / 1e6' %.1f)"
echo "  256 characters:             $(column '$4 / 1e6' %.1f)"
echo "  256 / the sample, round by round: $(column '$4 / $1' %.3f)"
echo "--report --locale all, ms:"
echo "  the sample (20 characters): $(column '$5 / 1e6' %.1f)"
echo "  10 characters:              $(column '$6 / 1e6' %.1f)"
echo "  100 characters:             $(column '$7 / 1e6' %.1f)"
echo "  256 characters:             $(column '$8 / 1e6' %.1f)"
echo "  256 / the sample, round by round: $(column '$8 / $5' %.3f)"
