#!/usr/bin/env bash
# The report and the picture without a window side by side with one start of the window:
# `captiontest --report` (the current locale), `captiontest --report --locale all` (five locales,
# each in a process of its own), `captiontest --picture --locale all` (the same five processes,
# each drawing its window, and the tiles composed) and the same with `--theme both` (ten
# processes) against the window's time from exec to its first frame on a virtual display
# (bench/startup/launch.cpp), taking turns, after one warm-up round that is not counted.
#
#   bash bench/report.sh [ROUNDS]       (default 30; BUILD_DIR defaults to build-bench)
#
# Reports median, minimum and maximum of each, and the ratios to the window or the report round by
# round. The reports and pictures run with no display, as on a CI machine; the fonts are the
# machine's (FONTCONFIG_FILE passes through). The pictures are written to /dev/null.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-30}
source bench/common.sh
bench_setup captiontest startup_launch

# One line per round: the window's first frame, one report, five reports, five pictures, five
# pictures in two themes (ns).
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  program=$1/src/captiontest launch=$1/bench/startup/startup_launch
  elapsed() {  # elapsed COMMAND...: ns of wall time the command takes, with no display
    local start=$EPOCHREALTIME
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >/dev/null
    local end=$EPOCHREALTIME
    echo $(( (${end/./} - ${start/./}) * 1000 ))
  }
  round() {
    local order=$1 window one all picture both
    for k in 0 1 2 3 4; do
      case $(((order + k) % 5)) in
        0) window=$("$launch" "$program" | cut -d" " -f1) ;;
        1) one=$(elapsed "$program" --report) ;;
        2) all=$(elapsed "$program" --report --locale all) ;;
        3) picture=$(elapsed "$program" --picture /dev/null --locale all) ;;
        4) both=$(elapsed "$program" --picture /dev/null --locale all --theme both) ;;
      esac
    done
    echo "$window $one $all $picture $both"
  }
  round 0 >/dev/null  # warm-up
  for ((i = 0; i < $2; i++)); do round "$i"; done' bash "$build" "$rounds" >"$results"


echo "$rounds rounds, LANG=$LANG, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "window, exec to first frame, ms:     $(column '$1 / 1e6' %.1f)"
echo "--report, ms:                        $(column '$2 / 1e6' %.1f)"
echo "--report --locale all, ms:           $(column '$3 / 1e6' %.1f)"
echo "  --report / window, round by round:              $(column '$2 / $1' %.3f)"
echo "  --report --locale all / window, round by round: $(column '$3 / $1' %.3f)"
echo "--picture --locale all, ms:          $(column '$4 / 1e6' %.1f)"
echo "--picture --locale all --theme both: $(column '$5 / 1e6' %.1f)"
echo "  --picture / --report, --locale all, round by round:   $(column '$4 / $3' %.3f)"
echo "  --theme both / --picture, --locale all, round by round: $(column '$5 / $4' %.3f)"
