#!/usr/bin/env bash
# What finding the causes of flagged desktop choices costs: `captiontest --report --locale all`
# and `captiontest --report` (ja_JP.UTF-8) on the tests' takeover font setup (Noto CJK with
# WenQuanYi Zen Hei, whose rules put it first for Japanese and Korean: six flagged choices),
# this build against a build of the program from before causes were reported, taking turns
# round by round after one warm-up round that is not counted. The set's packages count as
# installed, through a dpkg database of its own (DPKG_ADMINDIR), as on a machine that has them;
# with WHOLE_DPKG=1 the machine's own database is searched instead (none of the set's files is
# in it: the whole of it is read). SETUP=plain (Noto CJK alone: nothing flagged) measures what
# the same commands cost where there is no cause to find.
#
#   BEFORE=DIR bash bench/cause.sh [ROUNDS]     (default 20)
#
# DIR is the build tree of the earlier program (DIR/src/captiontest); BUILD_DIR (default build)
# is this one's, configured with tests (its tests/fonts has the font setups). Reports median,
# minimum and maximum of each, and the ratios after / before round by round.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-20}
build=${BUILD_DIR:-build}
before=${BEFORE:?set BEFORE to the build tree of the program before causes}
cmake --build "$build" --target captiontest test_fonts >/dev/null
fonts=$(realpath "$build/tests/fonts")
setup=${SETUP:-takeover}
[ -f "$fonts/$setup.conf" ] || { echo "no $setup setup in $fonts" >&2; exit 1; }
work=$(mktemp -d)
results=$work/results
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_RUNTIME_DIR=$work/runtime LANG=${LANG:-C.UTF-8}
mkdir -p "$HOME" -m 700 "$XDG_RUNTIME_DIR"
if [ "${WHOLE_DPKG:-0}" != 1 ]; then
  export DPKG_ADMINDIR=$work/dpkg
  mkdir -p "$DPKG_ADMINDIR/info"
  debs=$(sed -n 's|^ *<dir>\(.*\)/fonts-dejavu-core/usr/share/fonts</dir>$|\1|p' "$fonts/takeover.conf")
  for package in fontconfig-config fonts-dejavu-core fonts-liberation2 fonts-noto-cjk fonts-wqy-zenhei; do
    printf 'Package: %s\nStatus: install ok installed\n\n' "$package" >>"$DPKG_ADMINDIR/status"
    (cd "$debs/$package" && find . -mindepth 1 | sed "s|^\.|$debs/$package|") >"$DPKG_ADMINDIR/info/$package.list"
  done
fi

elapsed() {  # elapsed COMMAND...: ns of wall time the command takes, with no display
  local start=$EPOCHREALTIME
  env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$fonts/$setup.conf" "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  echo $(( (${end/./} - ${start/./}) * 1000 ))
}
round() {
  local order=$1 a b c d
  for k in 0 1 2 3; do
    case $(((order + k) % 4)) in
      0) a=$(elapsed "$before/src/captiontest" --report --locale all) ;;
      1) b=$(elapsed "$build/src/captiontest" --report --locale all) ;;
      2) c=$(elapsed "$before/src/captiontest" --report --locale ja_JP.UTF-8) ;;
      3) d=$(elapsed "$build/src/captiontest" --report --locale ja_JP.UTF-8) ;;
    esac
  done
  echo "$a $b $c $d"
}
[ "$setup" != takeover ] ||
  FONTCONFIG_FILE="$fonts/takeover.conf" "$build/src/captiontest" --report --locale ja_JP.UTF-8 |
  grep -q "together put WenQuanYi Zen Hei first" || { echo "this build names no cause on the takeover setup" >&2; exit 1; }
round 0 >/dev/null  # warm-up
for ((i = 0; i < rounds; i++)); do round "$i"; done >"$results"

source bench/common.sh
database=${DPKG_ADMINDIR:-/var/lib/dpkg}
echo "$setup setup, $rounds rounds, $(nproc) CPUs, load average $(cut -d' ' -f1-3 /proc/loadavg), dpkg database $database"
echo "--report --locale all, before, ms:  $(column '$1 / 1e6' %.1f)"
echo "--report --locale all, after, ms:   $(column '$2 / 1e6' %.1f)"
echo "  after / before, round by round:   $(column '$2 / $1' %.3f)"
echo "--report (ja_JP), before, ms:       $(column '$3 / 1e6' %.1f)"
echo "--report (ja_JP), after, ms:        $(column '$4 / 1e6' %.1f)"
echo "  after / before, round by round:   $(column '$4 / $3' %.3f)"
