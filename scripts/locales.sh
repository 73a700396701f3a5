#!/usr/bin/env bash
# Pictures the window under en_US, ja_JP, ko_KR, zh_CN and zh_TW in one PNG: each window titled
# with its locale and the code page of its standard button, shown again in a dark desktop theme,
# and under it the six buttons' reports (which faces draw each caption, what stands in for a
# missing font, what no font has), in English under every locale, so they read side by side.
# Installs what is missing and builds, as run.sh does. The windows run on a private virtual
# display, whether or not there is a desktop; no locale needs to be generated, since the program
# reads LANG itself. The machine's own fonts are pictured, or a font setup of the tests' own
# (tests/CMakeLists.txt: plain, latin, other-cjk, local-names, chinese, real-names), whose
# packages are downloaded into the build tree, never installed; the README's picture is the
# plain one. FONTCONFIG_FILE and the other usual variables pass through, so any other font set
# can be pictured too.
#
#   bash scripts/locales.sh [--fonts SETUP] [OUT.png]   default: ./locales.png; prints its path
#
# LOCALES_BUILD=DIR uses the program already built in DIR and does no set-up (the tests do);
# LOCALES_KEEP=DIR keeps each window's screenshot and reports there.
set -euo pipefail
setup=
if [ "${1:-}" = --fonts ]; then
  [ $# -ge 2 ] || { echo "usage: locales.sh [--fonts SETUP] [OUT.png]" >&2; exit 2; }
  setup=$2
  shift 2
fi
out=$(realpath -m "${1:-locales.png}")
cd "$(dirname "$0")/.."
locales=(en_US ja_JP ko_KR zh_CN zh_TW)

build=${LOCALES_BUILD:-}
if [ -z "$build" ]; then
  # A font setup of the tests' is built with the tests.
  if [ -n "$setup" ]; then tests=ON; else tests=OFF; fi
  bash scripts/install-deps.sh "$([ $tests = ON ] && echo test || echo run)"
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPF_BUILD_TESTS=$tests -DPF_BUILD_BENCH=OFF >/dev/null
  cmake --build build -j"$(nproc)" --target captiontest xprobe ${setup:+test_fonts} >/dev/null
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

if [ -n "${LOCALES_KEEP:-}" ]; then
  work=$(realpath -m "$LOCALES_KEEP")
  rm -rf "$work" && mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One window per locale: its screenshot and its reports, which the program prints as it works
# them out (PF_PRINT_FONT_REPORTS), one line per button.
shoot() {  # shoot LOCALE NAME [VAR=VALUE...]: writes $work/NAME.png and $work/NAME.txt
  local locale=$1 name=$2 id pid
  shift 2
  env -u LC_ALL -u LC_CTYPE -u LANGUAGE -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" LANG="$locale.UTF-8" LC_MESSAGES=C \
    PF_PRINT_FONT_REPORTS=1 NO_AT_BRIDGE=1 "$build/src/captiontest" >"$work/$name.txt" 2>"$work/$name.err" &
  pid=$!
  id=$("$build/tools/xprobe/xprobe" wait Form1 30 | cut -d' ' -f1)
  for _ in $(seq 100); do
    [ "$(cut -f1 "$work/$name.txt" | sort -u | wc -l)" -ge 6 ] && break
    sleep 0.1
  done
  sleep 0.3  # the last report's repaint
  import -window "$id" "$work/$name.png"
  "$build/tools/xprobe/xprobe" close Form1
  wait "$pid"
}

# A face for the text that has Hangul, kana and ideographs if any installed face has.
font=$(fc-match -f '%{file}' 'sans-serif:charset=d55c 3042 6f22')

# Each locale as the display's defaults draw it, then in a dark desktop theme: GNOME's
# Adwaita-dark, as its settings daemon announces it (xsettingsd stands in) and Qt's GTK platform
# theme follows it.
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash -c "work='$work' build='$build'; $(declare -f shoot)"'
  for locale in "$@"; do
    shoot "$locale" "$locale"
    echo "$locale: pictured" >&2
  done
  echo "Net/ThemeName \"Adwaita-dark\"" >"$work/xsettingsd.conf"
  xsettingsd -c "$work/xsettingsd.conf" 2>/dev/null & settings=$!
  sleep 0.5
  for locale in "$@"; do
    shoot "$locale" "$locale-dark" -u GTK_THEME -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP=GNOME
  done
  echo "dark theme: pictured" >&2
  kill $settings' shoot "${locales[@]}"

# Each tile: the locale and code page, the window in light and in dark, and the six reports.
tiles=()
for locale in "${locales[@]}"; do
  reports=$work/$locale.txt
  [ "$(wc -l <"$reports")" -ge 6 ] || { echo "locales.sh: no reports under $locale" >&2; cat "$work/$locale.err" >&2; exit 1; }
  codepage=$(grep -o 'code page [0-9]*' "$reports" | tail -1)
  # The last report of each button, in window order (the order of their first report), each as
  # a text of its own (ImageMagick refuses a caption of much more than a thousand characters).
  texts=()
  while IFS= read -r caption; do
    report=$(grep -F -- "$caption	" "$reports" | tail -1 | cut -f2-)
    class=${caption%% - *}
    name=${caption##*  (}
    texts+=(\( -pointsize 11 -size 620x caption:"${class} (${name%)}):"$'\n'"    ${report//\\n/$'\n'    }" \))
  done < <(cut -f1 "$reports" | awk '!seen[$0]++')
  convert -background white -fill black -font "$font" \
    \( -pointsize 20 label:"$locale · $codepage" \) \
    \( "$work/$locale.png" -bordercolor '#888888' -border 1 \) \
    \( "$work/$locale-dark.png" -bordercolor '#888888' -border 1 -splice 0x6 \) \
    "${texts[@]}" \
    -gravity northwest -splice 0x8 -append -bordercolor white -border 12 +set label "$work/tile-$locale.png"
  tiles+=("$work/tile-$locale.png")
done
montage "${tiles[@]}" -font "$font" -tile 3x -geometry +6+6 -gravity north -background '#dddddd' "$out"
echo "$out"
