#!/usr/bin/env bash
# Pictures the window under en_US and every CJK locale (ja_JP, ko_KR, zh_CN, zh_SG, zh_TW, zh_HK,
# zh_MO) in one PNG, in the desktop's light colours and again in a dark theme's, each with what
# draws each line and how other programs draw the sample, in English under every locale so they read
# side by side: the program's own `--picture`, drawn with no display. Installs what is missing and
# builds, as run.sh does. The machine's own fonts are pictured, or a font setup of the tests' own
# (tests/CMakeLists.txt: plain, latin, other-cjk, local-names, chinese, takeover, real-names), whose
# packages are downloaded into the build tree, never installed; the README's picture is the plain
# one. FONTCONFIG_FILE and the other usual variables pass through, so any other font set can be
# pictured too.
#
#   bash scripts/locales.sh [--fonts SETUP] [OUT.png]   default: ./locales.png; prints its path
#
# LOCALES_BUILD=DIR uses the program already built in DIR and does no set-up (the tests do).
set -euo pipefail
setup=
if [ "${1:-}" = --fonts ]; then
  [ $# -ge 2 ] || { echo "usage: locales.sh [--fonts SETUP] [OUT.png]" >&2; exit 2; }
  setup=$2
  shift 2
fi
out=$(realpath -m "${1:-locales.png}")
cd "$(dirname "$0")/.."

build=${LOCALES_BUILD:-}
if [ -z "$build" ]; then
  # A font setup of the tests' is built with the tests.
  if [ -n "$setup" ]; then tests=ON; else tests=OFF; fi
  bash scripts/install-deps.sh "$([ $tests = ON ] && echo test || echo run)"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPF_BUILD_TESTS=$tests -DPF_BUILD_BENCH=OFF >/dev/null
  cmake --build build -j"$(nproc)" --target captiontest ${setup:+test_fonts} >/dev/null
  build=build
fi
build=$(realpath "$build")
if [ -n "$setup" ]; then
  FONTCONFIG_FILE=$build/tests/fonts/$setup.conf
  [ -f "$FONTCONFIG_FILE" ] || {
    echo "locales.sh: no font setup '$setup'; there are:" $(cd "$build/tests/fonts" && ls -- *.conf | sed 's/\.conf$//') >&2
    exit 2
  }
  export FONTCONFIG_FILE
fi

# Exit status 1 only says that some character has no font, which the picture shows.
status=0
env -u LC_ALL -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY LC_MESSAGES=C \
  "$build/src/captiontest" --picture "$out" --locale all --theme both || status=$?
[ $status -le 1 ] || exit $status
echo "$out"
