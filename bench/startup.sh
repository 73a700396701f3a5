#!/usr/bin/env bash
# Start-up of captiontest side by side with two yardsticks on one virtual display: the same
# window built directly in Qt Widgets (bench/startup/reference.cpp), once as a plain Qt program
# (startup_plain: no font rules, no icon, no description) and once doing what the program does
# besides (startup_reference: the same font rules and window icon, loaded as a Qt program would).
#
#   bash bench/startup.sh [ROUNDS]       (default 30; BUILD_DIR defaults to build-bench)
#
# Builds all three in Release, then runs them and a copy of the reference ROUNDS times each,
# taking turns (the order rotates from round to round) after one warm-up round that is not
# counted. Each run is timed
# from exec to its first frame painted and flushed to the X server; its peak resident memory (up
# to the first frame, and up to its exit, which takes in what the window works out once its
# first frame is out) and CPU time (user and system, up to its exit) are taken too, and the
# times at which it reached main, constructed its application object and showed its window
# (bench/startup/launch.cpp).
# Reports median, minimum and maximum of each, the ratios ours/plain and ours/reference round
# by round (and the copy's to the reference: what two identical programs differ by), and the
# phases of each program. The locale follows LANG (default C.UTF-8: the
# Western code page).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-30}
source bench/common.sh
bench_setup captiontest startup_reference startup_plain startup_launch

# One line per round: the six figures of ours, then of plain, then of reference. -noreset: the
# server stays as it is between clients, so each run finds the same server.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  launch=$1/bench/startup/startup_launch
  # The reference twice, the second time a copy of it elsewhere: how far apart two identical
  # programs measure, the floor under every ratio below.
  cp "$1/bench/startup/startup_reference" "$XDG_RUNTIME_DIR/startup_reference_again"
  programs=("$1/src/captiontest" "$1/bench/startup/startup_plain" "$1/bench/startup/startup_reference"
            "$XDG_RUNTIME_DIR/startup_reference_again")
  for p in "${programs[@]}"; do "$launch" "$p" >/dev/null; done   # warm-up
  for ((i = 0; i < $2; i++)); do
    out=()
    for ((k = 0; k < 4; k++)); do
      j=$(((i + k) % 4))
      out[j]=$("$launch" "${programs[j]}")
    done
    echo "${out[0]} ${out[1]} ${out[2]} ${out[3]}"
  done' bash "$build" "$rounds" >"$results"

# Fields: ours $1-$7, plain $8-$14, reference $15-$21, its copy $22-$28; each program gives first
# frame (ns), peak memory to exit (KiB), CPU time (us), main (ns), application object (ns), window
# shown (ns), peak memory up to the first frame (KiB).
median() { awk "{ print $1 }" "$results" | sort -g | awk '{ v[NR] = $1 } END { printf "%5.1f", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1e6 }'; }
# phases NAME OFFSET: median ms from exec to main, main to application object, to window shown,
# to first frame.
phases() {
  local o=$2
  echo "  $1 $(median "\$$((o + 4))")  $(median "\$$((o + 5)) - \$$((o + 4))")  $(median "\$$((o + 6)) - \$$((o + 5))")  $(median "\$$((o + 1)) - \$$((o + 6))")"
}

echo "$rounds rounds, LANG=$LANG, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "time to first frame, ms    ours:      $(column '$1 / 1e6' %.1f)"
echo "                           plain:     $(column '$8 / 1e6' %.1f)"
echo "                           reference: $(column '$15 / 1e6' %.1f)"
echo "  ours / plain, round by round:       $(column '$1 / $8' %.3f)"
echo "  ours / reference, round by round:   $(column '$1 / $15' %.3f)"
echo "  reference's copy / reference:       $(column '$22 / $15' %.3f)"
echo "peak resident memory, MiB  ours:      $(column '$2 / 1024' %.1f)"
echo "                           plain:     $(column '$9 / 1024' %.1f)"
echo "                           reference: $(column '$16 / 1024' %.1f)"
echo "  ours - plain, round by round:       $(column '($2 - $9) / 1024' %.2f)"
echo "  ours - reference, round by round:   $(column '($2 - $16) / 1024' %.2f)"
echo "  at the first frame, ours:           $(column '$7 / 1024' %.1f)"
echo "                      plain:          $(column '$14 / 1024' %.1f)"
echo "                      reference:      $(column '$21 / 1024' %.1f)"
echo "    ours - reference, round by round: $(column '($7 - $21) / 1024' %.2f)"
echo "CPU time to exit, ms       ours:      $(column '$3 / 1e3' %.1f)"
echo "                           plain:     $(column '$10 / 1e3' %.1f)"
echo "                           reference: $(column '$17 / 1e3' %.1f)"
echo "  ours / plain, round by round:       $(column '$3 / $10' %.3f)"
echo "phases, median ms: exec->main  main->application  ->window shown  ->first frame"
phases "ours:      " 0
phases "plain:     " 7
phases "reference: " 14
