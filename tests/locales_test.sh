#!/usr/bin/env bash
# scripts/locales.sh on a font setup of the tests' own (plain): one picture of five windows with
# their reports.
#   locales_test.sh BUILD_DIR SETUP WORK_DIR
set -euo pipefail
build=$1 setup=$2 work=$3
script=$(dirname "$0")/../scripts/locales.sh
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

printed=$(LOCALES_BUILD=$build LOCALES_KEEP=$work/keep bash "$script" --fonts "$setup" "$work/locales.png" 2>"$work/progress")
[ "$printed" = "$work/locales.png" ] || fail "printed '$printed', not the picture's path"
[ "$(grep -c '^[a-z][a-z]_[A-Z][A-Z]: pictured$' "$work/progress")" -eq 5 ] || fail "not one line of progress per locale: $(cat "$work/progress")"

# Each window was pictured with the six reports of its own locale, its code page among them.
declare -A codepage=([en_US]=1252 [ja_JP]=932 [ko_KR]=949 [zh_CN]=936 [zh_TW]=950)
read -r tile_w tile_h < <(identify -format '%w %h\n' "$work/keep/en_US.png")
for locale in "${!codepage[@]}"; do
  reports=$work/keep/$locale.txt
  [ "$(cut -f1 "$reports" | sort -u | wc -l)" -eq 6 ] || fail "$locale: not six buttons reported"
  grep -q "code page ${codepage[$locale]}, from LANG=$locale.UTF-8" "$reports" || fail "$locale: no code page ${codepage[$locale]}"
  grep -q "MS UI Gothic is not installed; Noto Sans CJK JP stands in for it" "$reports" || fail "$locale: no stand-in"
  [ "$(identify -format '%w %h' "$work/keep/$locale.png")" = "$tile_w $tile_h" ] || fail "$locale: window of another size"
  read -r w h < <(identify -format '%w %h\n' "$work/keep/tile-$locale.png")
  [ "$w" -gt "$tile_w" ] && [ "$h" -gt $((tile_h + 150)) ] || fail "$locale: a tile of ${w}x$h holds no window and text"
done
# The five windows, three to a row, and a text under each.
read -r width height < <(identify -format '%w %h\n' "$work/locales.png")
[ "$width" -ge $((3 * tile_w)) ] && [ "$height" -ge $((2 * tile_h + 2 * 150)) ] ||
  fail "picture of ${width}x$height for windows of ${tile_w}x$tile_h"
echo "locales picture: ${width}x$height"
