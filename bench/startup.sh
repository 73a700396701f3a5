#!/usr/bin/env bash
# Start-up of captiontest side by side with the same window built directly in Qt Widgets
# (bench/startup/reference.cpp), on one virtual display.
#
#   bash bench/startup.sh [PAIRS]        (default 30; BUILD_DIR defaults to build-bench)
#
# Builds both in Release, then runs them PAIRS times each, taking turns (the order alternates
# from pair to pair) after one warm-up pair that is not counted. Each run is timed from exec to
# its first frame painted and flushed to the X server; its peak resident memory and CPU time
# (user and system, up to its exit) are taken too (bench/startup/launch.cpp). Reports median,
# minimum and maximum of each, and the ratio ours/reference of each pair. The locale follows
# LANG (default C.UTF-8: the Western code page).
set -euo pipefail
cd "$(dirname "$0")/.."

pairs=${1:-30}
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target captiontest startup_reference startup_launch >/dev/null

export LANG=${LANG:-C.UTF-8}
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
results=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT

# -noreset: the server stays as it is between clients, so each run finds the same server.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  launch=$1/bench/startup/startup_launch ours=$1/src/captiontest reference=$1/bench/startup/startup_reference
  "$launch" "$ours" >/dev/null && "$launch" "$reference" >/dev/null   # warm-up
  for ((i = 0; i < $2; i++)); do
    if ((i % 2 == 0)); then
      o=$("$launch" "$ours"); r=$("$launch" "$reference")
    else
      r=$("$launch" "$reference"); o=$("$launch" "$ours")
    fi
    echo "$o $r"
  done' bash "$build" "$pairs" >"$results"

# Each line: ours_ns ours_kib ours_cpu_us reference_ns reference_kib reference_cpu_us.
# summary FORMAT: median, minimum and maximum of the numbers on standard input.
summary() {
  sort -g | awk -v f="$1" '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf f "  (min " f ", max " f ")\n", m, v[1], v[NR] }'
}
column() { awk "{ print $1 }" "$results" | summary "$2"; }

echo "$pairs pairs, LANG=$LANG, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "time to first frame, ms    ours:      $(column '$1 / 1e6' %.1f)"
echo "                           reference: $(column '$4 / 1e6' %.1f)"
echo "  ours / reference, pair by pair:     $(column '$1 / $4' %.3f)"
echo "peak resident memory, MiB  ours:      $(column '$2 / 1024' %.1f)"
echo "                           reference: $(column '$5 / 1024' %.1f)"
echo "  ours - reference, pair by pair:     $(column '($2 - $5) / 1024' %.2f)"
echo "CPU time to exit, ms       ours:      $(column '$3 / 1e3' %.1f)"
echo "                           reference: $(column '$6 / 1e3' %.1f)"
echo "  ours / reference, pair by pair:     $(column '$3 / $6' %.3f)"
