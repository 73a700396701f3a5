#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the ordinary build, then the whole
# suite again with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

build() {  # build DIR [cmake args...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

build build
(cd build && ctest --output-on-failure -j"$jobs")

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  build build-asan -DPF_SANITIZE=ON -DPF_BUILD_BENCH=OFF
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp \
     ctest --output-on-failure -j"$jobs" -E 'valgrind|^install$')
fi
