#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the ordinary build, then the whole
# suite again with AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each
# fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh test
jobs=$(nproc)

build() {  # build DIR [cmake args...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPF_BUILD_TESTS=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

build build -DPF_BUILD_BENCH=ON
(cd build && ctest --output-on-failure -j"$jobs")

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  # The test fonts' packages as the ordinary build downloaded them.
  build build-asan -DPF_SANITIZE=ON -DPF_BUILD_BENCH=OFF -DPF_TEST_FONT_PACKAGES="$PWD/build/tests/fonts/debs"
  # Qt 6.8 asks the desktop portal for its version as it starts and leaks the call's watcher when
  # no answer has come by the end, as in the tests, whose session bus leads nowhere; the fast
  # unwinder sees only frames of Qt Core for it, so there the portal is not asked. (Valgrind,
  # with whole stacks, suppresses it by Qt's frame: tests/valgrind.supp.)
  (cd build-asan && QT_NO_XDG_DESKTOP_PORTAL=1 ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
     LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp \
     ctest --output-on-failure -j"$jobs" -E 'valgrind|^install$')
fi

# Fuzz smoke: each libFuzzer target for a short while from its seeds (fuzz/run.sh, build-fuzz/);
# a finding fails the run. FUZZ_SECONDS sets the time per target; SKIP_FUZZ=1 leaves it out.
if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  for target in fuzz_form_load fuzz_form_text fuzz_codepage fuzz_report_json fuzz_user_text fuzz_catalogue; do
    bash fuzz/run.sh "$target" "${FUZZ_SECONDS:-20}"
  done
fi
