#!/usr/bin/env bash
# Installs what is missing, builds, and opens the window on the X or Wayland display at hand.
# Without one the program draws its window's picture (--picture, no display needed) and prints
# its path.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPF_BUILD_TESTS=OFF -DPF_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target captiontest

# A display to show it on: an X server that answers, or a Wayland compositor's socket.
wayland=${WAYLAND_DISPLAY:-wayland-0}
[ "${wayland#/}" = "$wayland" ] && wayland=${XDG_RUNTIME_DIR:-/nonexistent}/$wayland
if { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; } || [ -S "$wayland" ]; then
  exec ./build/src/captiontest "$@"
fi

picture=${PICTURE:-$PWD/captiontest.png}
echo "No display: drawing the window's picture instead."
# Exit status 1 only says that some character has no font, which the picture shows.
status=0
./build/src/captiontest --picture "$picture" "$@" || status=$?
[ $status -le 1 ] || exit $status
echo "Picture: $picture"
