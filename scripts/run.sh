#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window. Without a display the window runs on
# a virtual one (Xvfb): a screenshot is saved, its path printed, and the window closed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target captiontest xprobe

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec ./build/src/captiontest "$@"
fi

shot=${SCREENSHOT:-$PWD/captiontest.png}
echo "No display: running the window on a virtual display."
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  ./build/src/captiontest & pid=$!
  ./build/tests/e2e/xprobe wait Form1 20 >/dev/null
  sleep 1
  import -window root "$0"
  ./build/tests/e2e/xprobe close Form1
  wait $pid' "$shot"
echo "Screenshot: $shot"
