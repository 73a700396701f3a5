#!/usr/bin/env bash
# What the cause search costs as the candidate files grow: `captiontest --report --locale
# ja_JP.UTF-8` on the tests' takeover setup reading the user's directory (takeover-user), with
# N rules files of the user's added, each an alias that names WenQuanYi Zen Hei (so that every
# one is a candidate for every flagged choice, and none is the cause: the worst case, where the
# search runs to its bound), against the same report with none. Rounds take turns over the
# sizes after one warm-up round; reports the median, minimum and maximum wall time and peak
# memory (maximum resident set) of each size, and the median's ratio to that with none.
#
#   bash bench/cause_search.sh [ROUNDS] [SIZES]     (default 10, "0 20 60 120")
#
# BUILD_DIR (default build) is the build tree, configured with tests (its tests/fonts has the
# font setups); PROGRAM (default its src/captiontest) the program measured, so that an earlier
# build can be measured on the same setups.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-10}
sizes=${2:-0 20 60 120}
build=${BUILD_DIR:-build}
cmake --build "$build" --target captiontest test_fonts >/dev/null
fonts=$(realpath "$build/tests/fonts")
program=$(realpath "${PROGRAM:-$build/src/captiontest}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime FONTCONFIG_FILE=$fonts/takeover-user.conf LANG=C.UTF-8
mkdir -p "$HOME" -m 700 "$XDG_RUNTIME_DIR"

for n in $sizes; do  # a configuration home of each size
  dir=$work/config-$n/fontconfig/conf.d
  mkdir -p "$dir"
  for ((i = 1; i <= n; i++)); do
    printf '<?xml version="1.0"?>\n<fontconfig><alias><family>fantasy-%d</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias></fontconfig>\n' \
      "$i" >"$dir/$(printf '10-candidate-%03d.conf' "$i")"
  done
done

# measure N: "N ms KB stopped" for one report with N candidate files.
measure() {
  XDG_CONFIG_HOME=$work/config-$1 env -u DISPLAY -u WAYLAND_DISPLAY python3 -c '
import resource, subprocess, sys, time
start = time.monotonic()
out = subprocess.run(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout.decode()
ms = (time.monotonic() - start) * 1000
kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print("%.1f %d %d" % (ms, kb, out.count("stopped at its bound")))' "$program" --report --locale ja_JP.UTF-8
}
results=$work/results
for n in $sizes; do measure "$n" >/dev/null; done  # warm-up
for ((r = 0; r < rounds; r++)); do
  for n in $sizes; do echo "$n $(measure "$n")"; done
done >"$results"

source bench/common.sh
echo "takeover-user setup, $rounds rounds, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg)"
base=$(awk '$1 == 0 { print $2 }' "$results" | sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
for n in $sizes; do
  ms=$(awk -v n="$n" '$1 == n { print $2 }' "$results" | summary %.1f)
  kb=$(awk -v n="$n" '$1 == n { print $3 / 1024 }' "$results" | summary %.1f)
  median=${ms%% *}
  stopped=$(awk -v n="$n" '$1 == n { print $4 }' "$results" | sort -u | tr '\n' ' ')
  printf '%4d files: %s ms, %s MB, %.2f x none; choices stopped at the bound: %s\n' "$n" "$ms" "$kb" \
    "$(awk -v a="$median" -v b="${base:-1}" 'BEGIN { print a / b }')" "$stopped"
done
