#!/usr/bin/env bash
# What the software catalogue costs `captiontest --report`, the whole command, under the current
# locale and under `--locale all`: with no catalogue; with one of a desktop's size
# (bench/catalogue_bench.cpp writes it: 40,000 components, 35 MiB of YAML) where every character
# has a face, so that its files are only listed; and with the same catalogue and a Thai text no
# face has, so that it is read. Taking turns, after one warm-up round that is not counted.
#
#   bash bench/catalogue.sh [ROUNDS]    (default 15; BUILD_DIR defaults to build-bench)
#
# Reports median, minimum and maximum of each, and each over the report with no catalogue, round
# by round. No display; the fonts are the machine's (FONTCONFIG_FILE passes through).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
source bench/common.sh
bench_setup captiontest catalogue_bench

program=$build/src/captiontest
roots=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$results" "$roots"' EXIT
mkdir "$roots/none"
"$build/bench/catalogue_bench" --tree "$roots/desktop" >/dev/null
elapsed() {  # elapsed ROOT ARGS...: ns of wall time the report takes; 1 (a character with no font) is a report too
  local root=$1 start=$EPOCHREALTIME status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY PF_SYSTEM_ROOT="$root" "$program" --report "$@" >/dev/null || status=$?
  local end=$EPOCHREALTIME
  ((status <= 1)) || { echo "captiontest --report $* failed ($status)" >&2; exit 1; }
  echo $(( (${end/./} - ${start/./}) * 1000 ))
}
round() {  # one line: none, listed, read; then the same under --locale all
  local order=$1 times=() k
  for k in 0 1 2 3 4 5; do
    local n=$(((order + k) % 6)) args=() root=$roots/desktop
    ((n % 3 == 0)) && root=$roots/none
    ((n % 3 == 2)) && args+=(--text "สวัสดี")
    ((n >= 3)) && args+=(--locale all)
    times[n]=$(elapsed "$root" "${args[@]}")
  done
  echo "${times[*]}"
}
round 0 >/dev/null  # warm-up
for ((i = 0; i < rounds; i++)); do round "$i"; done >"$results"

echo "$rounds rounds, LANG=$LANG, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
for all in 0 3; do
  if ((all)); then echo "--report --locale all, ms:"; else echo "--report, ms:"; fi
  echo "  no catalogue:                    $(column "\$$((all + 1)) / 1e6" %.1f)"
  echo "  a catalogue, listed:             $(column "\$$((all + 2)) / 1e6" %.1f)"
  echo "  a catalogue, read (a Thai text): $(column "\$$((all + 3)) / 1e6" %.1f)"
  echo "  listed / none, round by round:   $(column "\$$((all + 2)) / \$$((all + 1))" %.3f)"
  echo "  read / none, round by round:     $(column "\$$((all + 3)) / \$$((all + 1))" %.3f)"
done
