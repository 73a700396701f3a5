#!/usr/bin/env bash
# Start-up of captiontest on Wayland (a headless weston) beside its start on X11 (Xvfb), and
# what Qt's frame for the window costs there: on Qt 6.4 Qt draws a window's frame on Wayland only
# once its GL buffer integration (EGL and Mesa's driver) has been loaded, although the window
# itself is drawn in shared memory; later Qt versions decide without it. The second Wayland
# program is the same executable with Qt's frame left out (QT_WAYLAND_DISABLE_WINDOWDECORATION=1),
# which is what a compositor that draws frames itself gives.
#
#   bash bench/wayland.sh [ROUNDS]       (default 20; BUILD_DIR defaults to build-bench)
#
# Each round runs the three in turn (the order rotates), after one warm-up round that is not
# counted, each timed from exec to its first frame by startup_launch (bench/startup/launch.cpp).
# Prints median, minimum and maximum of the time to the first frame and of peak resident memory,
# and, from one run of each with LD_DEBUG=files, whether a GL driver was loaded.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-20}
source bench/common.sh
bench_setup captiontest startup_launch

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
  set -euo pipefail
  build=$1 rounds=$2 runtime=$XDG_RUNTIME_DIR
  launch=$build/bench/startup/startup_launch program=$build/src/captiontest
  x_display=$DISPLAY
  weston --backend=headless-backend.so --socket=bench-wayland --idle-time=0 --no-config \
    >"$runtime/weston.log" 2>&1 &
  weston_pid=$!
  trap "kill $weston_pid 2>/dev/null" EXIT
  for ((i = 0; i < 100; i++)); do [ -S "$runtime/bench-wayland" ] && break; sleep 0.1; done
  [ -S "$runtime/bench-wayland" ] || { echo "weston did not start" >&2; exit 1; }
  run() {  # run KIND [launcher...]: one start of the program as KIND (wayland, bare, x11)
    local kind=$1; shift
    case $kind in
      wayland) env -u DISPLAY WAYLAND_DISPLAY=bench-wayland QT_QPA_PLATFORM=wayland "$@" "$program" ;;
      bare) env -u DISPLAY WAYLAND_DISPLAY=bench-wayland QT_QPA_PLATFORM=wayland \
              QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$@" "$program" ;;
      x11) env -u WAYLAND_DISPLAY DISPLAY="$x_display" QT_QPA_PLATFORM=xcb "$@" "$program" ;;
    esac
  }
  kinds=(wayland bare x11)
  for kind in "${kinds[@]}"; do
    drivers=$(run "$kind" env LD_DEBUG=files "$launch" 2>&1 >/dev/null |
              grep -oE "file=[^ ]*(EGL_mesa|_dri|libgbm)[^ ]*" | sed "s|.*/||; s/^file=//" | sort -u | tr "\n" " " || true)
    echo "gl $kind ${drivers:-none}" >&2
  done
  for kind in "${kinds[@]}"; do run "$kind" "$launch" >/dev/null; done   # warm-up
  for ((i = 0; i < rounds; i++)); do
    out=()
    for ((k = 0; k < 3; k++)); do
      j=$(((i + k) % 3))
      out[j]=$(run "${kinds[j]}" "$launch")
    done
    echo "${out[0]} ${out[1]} ${out[2]}"
  done' bash "$build" "$rounds" >"$results" 2>"$results.gl"

# Fields: Wayland $1-$7, Wayland without Qt's frame $8-$14, X11 $15-$21; each gives first frame
# (ns), peak memory (KiB), CPU time (us), main, application object, window shown (ns), peak
# memory up to the first frame (KiB).
echo "$rounds rounds, LANG=$LANG, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "GL drivers loaded:"
sed -n 's/^gl wayland /  Wayland:                   /p; s/^gl bare /  Wayland, no frame of Qt:   /p; s/^gl x11 /  X11:                       /p' "$results.gl"
rm -f "$results.gl"
echo "time to first frame, ms    Wayland:        $(column '$1 / 1e6' %.1f)"
echo "                           without frame:  $(column '$8 / 1e6' %.1f)"
echo "                           X11:            $(column '$15 / 1e6' %.1f)"
echo "  Wayland / X11, round by round:           $(column '$1 / $15' %.3f)"
echo "peak resident memory, MiB  Wayland:        $(column '$2 / 1024' %.1f)"
echo "                           without frame:  $(column '$9 / 1024' %.1f)"
echo "                           X11:            $(column '$16 / 1024' %.1f)"
echo "  Wayland - X11, round by round:           $(column '($2 - $16) / 1024' %.2f)"
