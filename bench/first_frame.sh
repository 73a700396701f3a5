#!/usr/bin/env bash
# Instructions from exec to the first frame (callgrind), of captiontest and of the same window
# built in Qt with the same font rules (startup_reference), on one virtual display each. Counting
# stops where the window's first frame has been flushed and the X server has handled it: the
# start-up probe's report (platform/qt/StartupProbe.h, in both programs), the first dump of
# callgrind's --dump-before. What runs after it (the buttons' reports, made once the first frame
# is out) is in the second dump, printed apart. Instruction counts repeat to a few thousand from
# run to run, whatever else the machine does.
#
#   bash bench/first_frame.sh          (BUILD_DIR defaults to build-bench; FONTCONFIG_FILE passes)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_setup captiontest startup_reference

count() {  # count NAME PROGRAM: instructions to the first frame, then after it
  local out=$XDG_RUNTIME_DIR/$1.cg
  PF_STARTUP_PROBE=1 xvfb-run -a -s "-screen 0 1024x768x24" valgrind --tool=callgrind \
    --dump-before='pf::qt::StartupProbe::Report*' --callgrind-out-file="$out" "$2" >/dev/null 2>&1
  local before after
  before=$(callgrind_annotate "$out.1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  after=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  echo "$before $after"
}
read -r ours ours_after < <(count ours "$build/src/captiontest")
read -r reference reference_after < <(count reference "$build/bench/startup/startup_reference")
awk -v o="$ours" -v r="$reference" -v oa="$ours_after" -v ra="$reference_after" 'BEGIN {
  printf "to the first frame, instructions: ours %.1f M, reference %.1f M, ours / reference %.4f\n", o / 1e6, r / 1e6, o / r
  printf "after it, to exit:                ours %.1f M, reference %.1f M\n", oa / 1e6, ra / 1e6 }'
