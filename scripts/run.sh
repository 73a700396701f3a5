#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window on the X or Wayland display at hand.
# Without one the window runs on a virtual display (Xvfb): a screenshot is saved, its path
# printed, and the window closed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPF_BUILD_TESTS=OFF -DPF_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target captiontest xprobe

# A display to show it on: an X server that answers, or a Wayland compositor's socket.
wayland=${WAYLAND_DISPLAY:-wayland-0}
[ "${wayland#/}" = "$wayland" ] && wayland=${XDG_RUNTIME_DIR:-/nonexistent}/$wayland
if { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; } || [ -S "$wayland" ]; then
  exec ./build/src/captiontest "$@"
fi

shot=${SCREENSHOT:-$PWD/captiontest.png}
echo "No display: running the window on a virtual display."
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  ./build/src/captiontest & pid=$!
  ./build/tools/xprobe/xprobe wait Form1 20 >/dev/null
  sleep 1
  import -window root "$0"
  ./build/tools/xprobe/xprobe close Form1
  wait $pid' "$shot"
echo "Screenshot: $shot"
