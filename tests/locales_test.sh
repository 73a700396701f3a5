#!/usr/bin/env bash
# scripts/locales.sh on a font setup of the tests' own: the path it prints is a PNG picture of the
# eight locales (what the picture holds is picture_tests'); an unknown setup is refused.
#   locales_test.sh BUILD_DIR SETUP WORK_DIR
set -euo pipefail
build=$1 setup=$2 work=$3
script=$(dirname "$0")/../scripts/locales.sh
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

printed=$(LOCALES_BUILD=$build bash "$script" --fonts "$setup" "$work/locales.png")
[ "$printed" = "$work/locales.png" ] || fail "printed '$printed', not the picture's path"
# Eight tiles, three to a row, each with two windows of some 470 x 300 pixels and their reports.
read -r width height < <(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
if data[:8] != b"\x89PNG\r\n\x1a\n":
    sys.exit("not a PNG")
print(*struct.unpack(">II", data[16:24]))' "$work/locales.png") || fail "no PNG written"
[ "$width" -ge $((3 * 470)) ] && [ "$height" -ge $((3 * (2 * 300 + 300))) ] || fail "a picture of ${width}x$height"

status=0
LOCALES_BUILD=$build bash "$script" --fonts no-such-setup "$work/other.png" 2>"$work/err" || status=$?
[ $status = 2 ] && grep -q "^locales.sh: no font setup 'no-such-setup'; there are: .*plain" "$work/err" ||
  fail "an unknown setup: exit $status, $(cat "$work/err")"
[ ! -e "$work/other.png" ] || fail "an unknown setup left a picture"
echo "locales picture: ${width}x$height"
