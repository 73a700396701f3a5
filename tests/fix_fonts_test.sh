#!/usr/bin/env bash
# captiontest --fix-fonts, --dry-run and --undo-fix-fonts on font setups that read the user's
# directory, with XDG_CONFIG_HOME and HOME in a temporary directory; fontconfig's own fc-match,
# which the program does not control, judges what other programs get.
#
#   fix_fonts_test.sh CAPTIONTEST FONT_SETUPS_DIR
set -euo pipefail
program=$1 fonts=$(realpath "$2")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

unset LC_ALL LC_CTYPE LANGUAGE FC_LANG FONTCONFIG_PATH
export LC_MESSAGES=C
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"
rules=$XDG_CONFIG_HOME/fontconfig/conf.d/90-captiontest-fix-fonts.conf

# run [ARGUMENT...]: the program, with no display; sets $status, $out and $err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}
expect() {  # expect STATUS WHAT
  [ "$status" = "$1" ] || fail "$2: exit $status, not $1: $err"
}
# match GENERIC LANGUAGE: the family fc-match answers; its warnings are kept for no_warnings.
match() {
  fc-match -f '%{family[0]}' "$1:lang=$2" 2>>"$work/fc-err"
}
no_warnings() {
  [ ! -s "$work/fc-err" ] || fail "fc-match warns: $(cat "$work/fc-err")"
}
answers() {  # every generic family's answer for each language, one line each
  local l g
  for l in ja ko zh-cn zh-tw en; do
    for g in sans-serif serif monospace; do echo "$l $g: $(match $g $l)"; done
  done
}

# 1. The takeover: Japanese and Korean go to WenQuanYi Zen Hei; each language gets its own
#    faces back, Chinese and English stay, under either locale, and undoing brings it all back.
export FONTCONFIG_FILE=$fonts/takeover-user.conf
for locale in ja_JP.UTF-8 ko_KR.UTF-8; do
  export LANG=$locale
  before=$(answers)
  no_warnings
  grep -qx "ja sans-serif: WenQuanYi Zen Hei" <<<"$before" || fail "$locale: the setup does not take Japanese over: $before"

  run --fix-fonts --dry-run
  expect 0 "$locale: --dry-run"
  [ ! -e "$XDG_CONFIG_HOME" ] || fail "$locale: --dry-run wrote $(find "$XDG_CONFIG_HOME")"
  grep -qF "Japanese sans-serif: WenQuanYi Zen Hei → Noto Sans CJK JP" <<<"$out" || fail "$locale: --dry-run says: $out"
  grep -qF '<string>Noto Sans CJK JP</string>' <<<"$out" || fail "$locale: --dry-run shows no rule: $out"

  run --fix-fonts
  expect 0 "$locale: --fix-fonts"
  grep -qF "Written: $rules" <<<"$out" || fail "$locale: --fix-fonts does not name the file: $out"
  grep -qF "captiontest --undo-fix-fonts" <<<"$out" || fail "$locale: --fix-fonts does not say how to undo: $out"
  xmllint --noout "$rules" || fail "$locale: the file is not well-formed XML"
  expected=$(sed -e 's/^\(ja [a-z-]*\): .*/\1: X/' -e 's/^\(ko [a-z-]*\): .*/\1: X/' <<<"$before")
  after=$(answers)
  no_warnings
  [ "$(sed -e 's/^\(ja [a-z-]*\): .*/\1: X/' -e 's/^\(ko [a-z-]*\): .*/\1: X/' <<<"$after")" = "$expected" ] ||
    fail "$locale: choices not flagged changed: $(diff <(echo "$before") <(echo "$after"))"
  for want in "ja sans-serif: Noto Sans CJK JP" "ja serif: Noto Serif CJK JP" "ja monospace: Noto Sans Mono CJK JP" \
              "ko sans-serif: Noto Sans CJK KR" "ko serif: Noto Serif CJK KR" "ko monospace: Noto Sans Mono CJK KR"; do
    grep -qxF "$want" <<<"$after" || fail "$locale: fc-match does not answer '$want': $after"
  done
  # A language tag with a territory, as Pango passes it, is matched too.
  [ "$(match sans-serif ja-jp)" = "Noto Sans CJK JP" ] || fail "$locale: ja-jp: $(match sans-serif ja-jp)"

  run --report --json --locale all
  expect 0 "$locale: --report after the fix"
  python3 -c '
import json, sys
flagged = [d["language"] + " " + d["generic"] for l in json.load(open(sys.argv[1]))["locales"]
           for d in l["desktop"] if d["other_language"]]
sys.exit(f"flagged after the fix: {flagged}" if flagged else 0)' "$work/out" || fail "$locale: the report"

  # Run again, it judges without its own file: the same rules, not none.
  cp "$rules" "$work/first"
  run --fix-fonts
  expect 0 "$locale: --fix-fonts again"
  cmp -s "$rules" "$work/first" || fail "$locale: a second run changed the file: $(diff "$work/first" "$rules")"

  run --undo-fix-fonts
  expect 0 "$locale: --undo-fix-fonts"
  [ ! -e "$rules" ] || fail "$locale: --undo-fix-fonts left $rules"
  grep -qF "Japanese sans-serif: WenQuanYi Zen Hei" <<<"$out" || fail "$locale: --undo-fix-fonts does not show the choices: $out"
  [ "$(answers)" = "$before" ] || fail "$locale: undoing does not bring back the first answers"
  no_warnings
  run --undo-fix-fonts
  expect 0 "$locale: --undo-fix-fonts with nothing to undo"
  grep -q "Nothing to undo" <<<"$out" || fail "$locale: nothing to undo, but: $out"
  rm -rf "$XDG_CONFIG_HOME"
done
unset LANG

# 1b. Under a Chinese locale other programs draw Japanese in the Chinese face of Noto CJK; the
#     rule for Japanese (taken over as under ja_JP), checked in memory where fontconfig will read
#     it (the user's directory, not there yet, comes in at 50-user.conf, ahead of the packages'
#     rules), is written and gives Japanese its face there too, as fc-match says.
export LANG=zh_CN.UTF-8
[ "$(match sans-serif ja)" = "Noto Sans CJK SC" ] || fail "zh_CN: Japanese is not drawn in Noto Sans CJK SC: $(match sans-serif ja)"
run --fix-fonts
expect 0 "zh_CN: --fix-fonts"
[ "$(match sans-serif ja)" = "Noto Sans CJK JP" ] || fail "zh_CN: after the fix fc-match answers $(match sans-serif ja): $out"
[ "$(match sans-serif zh-cn)" = "Noto Sans CJK SC" ] || fail "zh_CN: Chinese moved to $(match sans-serif zh-cn)"
no_warnings
run --undo-fix-fonts
expect 0 "zh_CN: --undo-fix-fonts"
rm -rf "$XDG_CONFIG_HOME"
unset LANG

# 1c. A rule of the user's own that puts WenQuanYi Zen Hei first for Japanese, read after the
#     program's: the user's choice, named and left as it is; exit 1, and nothing written.
mkdir -p "$(dirname "$rules")"
cat >"$(dirname "$rules")/99-mine.conf" <<'MINE'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="lang" qual="first" compare="contains"><string>ja</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>WenQuanYi Zen Hei</string></edit>
  </match>
</fontconfig>
MINE
export LANG=ja_JP.UTF-8
run --fix-fonts --dry-run
expect 1 "a rule of the user's own"
grep -qF "Japanese sans-serif: stays WenQuanYi Zen Hei: your own rule puts it first, and stays as you wrote it: $(dirname "$rules")/99-mine.conf" <<<"$out" ||
  fail "a rule of the user's own is not named: $out"
rm -rf "$XDG_CONFIG_HOME"
unset LANG

# 1d. Under zh_SG other programs draw Singapore Chinese in Noto Sans CJK JP on Debian's usual
#     fonts (Noto CJK's rules name zh-cn, zh-tw and zh-hk, not zh-sg): the report flags it and offers
#     the fix, and the fix, run under that locale or another, acts on it; fc-match agrees with
#     both, before and after.
export FONTCONFIG_FILE=$fonts/plain-user.conf
for generic in sans-serif serif monospace; do
  [ "$(LANG=zh_SG.UTF-8 match $generic zh-sg)" = "Noto Sans CJK JP" ] ||
    fail "zh_SG: fc-match $generic:lang=zh-sg answers $(LANG=zh_SG.UTF-8 match $generic zh-sg)"
done
LANG=zh_SG.UTF-8 run --report
expect 0 "zh_SG: --report"
for line in "Singapore Chinese sans-serif: Noto Sans CJK JP Regular (Japanese)" \
            "to give Singapore Chinese text its own faces in other programs, run: captiontest --fix-fonts"; do
  grep -qxF "    $line" <<<"$out" || fail "zh_SG: the report has no line '$line': $out"
done
for locale in zh_SG.UTF-8 en_US.UTF-8; do
  LANG=$locale run --fix-fonts
  expect 0 "zh_SG: --fix-fonts under $locale"
  grep -qxF "Singapore Chinese sans-serif: Noto Sans CJK JP → Noto Sans CJK SC" <<<"$out" ||
    fail "zh_SG: --fix-fonts under $locale does not fix it: $out"
  for generic in sans-serif serif monospace; do
    [ "$(LANG=zh_SG.UTF-8 match $generic zh-sg)" = "Noto Sans CJK SC" ] ||
      fail "zh_SG: after the fix under $locale, fc-match $generic:lang=zh-sg answers $(LANG=zh_SG.UTF-8 match $generic zh-sg)"
    [ "$(LANG=ja_JP.UTF-8 match $generic ja)" = "$(FONTCONFIG_FILE=$fonts/plain.conf LANG=ja_JP.UTF-8 match $generic ja)" ] ||
      fail "zh_SG: the fix under $locale moved Japanese $generic"
  done
  LANG=zh_SG.UTF-8 run --report
  ! grep -q "run: captiontest --fix-fonts" <<<"$out" || fail "zh_SG: the report after the fix under $locale: $out"
  run --undo-fix-fonts
  expect 0 "zh_SG: --undo-fix-fonts"
done
no_warnings
rm -rf "$XDG_CONFIG_HOME"

# 1e. A rule of the user's own that puts WenQuanYi Zen Hei first for Japanese where the package's
#     rules do too: the report and the fix say the same, that the user's rule puts it first, by
#     its name, and neither offers to override it; Korean, which the user's rule leaves alone
#     under ko_KR, is fixed, and the report under ko_KR says so before, not after.
export FONTCONFIG_FILE=$fonts/takeover-user.conf
mine=$(dirname "$rules")/95-mine.conf
mkdir -p "$(dirname "$rules")"
cat >"$mine" <<'MINE'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="lang" compare="contains"><string>ja</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>WenQuanYi Zen Hei</string></edit>
  </match>
</fontconfig>
MINE
LANG=ja_JP.UTF-8 run --report
expect 0 "the user's rule and the package's: --report"
for generic in sans-serif serif monospace; do
  [ "$(LANG=ja_JP.UTF-8 match $generic ja)" = "WenQuanYi Zen Hei" ] ||
    fail "the user's rule and the package's: fc-match $generic:lang=ja answers $(LANG=ja_JP.UTF-8 match $generic ja)"
  grep -qxF "    Japanese $generic: WenQuanYi Zen Hei Regular (Chinese)" <<<"$out" ||
    fail "the user's rule and the package's: the report does not say what fc-match does for $generic: $out"
done
[ "$(grep -cxF "    $mine (your own rule) puts WenQuanYi Zen Hei first" <<<"$out")" = 3 ] &&
  [ "$(grep -cxF "    that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is" <<<"$out")" = 3 ] ||
  fail "the user's rule and the package's: the report does not name the user's rule for each: $out"
! grep -q "run: captiontest --fix-fonts" <<<"$out" || fail "the user's rule and the package's: the report offers the fix: $out"
LANG=ko_KR.UTF-8 run --report
grep -qxF "    to give Korean text its own faces in other programs, run: captiontest --fix-fonts" <<<"$out" ||
  fail "the user's rule and the package's: under ko_KR the fix is not offered for Korean: $out"
LANG=ja_JP.UTF-8 run --fix-fonts
expect 1 "the user's rule and the package's: --fix-fonts"
for generic in sans-serif serif monospace; do
  grep -qxF "Japanese $generic: stays WenQuanYi Zen Hei: your own rule puts it first, and stays as you wrote it: $mine" <<<"$out" ||
    fail "the user's rule and the package's: the fix does not name the user's rule for $generic: $out"
  [ "$(LANG=ja_JP.UTF-8 match $generic ja)" = "WenQuanYi Zen Hei" ] || fail "the user's rule and the package's: the fix moved Japanese"
done
grep -qxF "Korean sans-serif: WenQuanYi Zen Hei → Noto Sans CJK KR" <<<"$out" ||
  fail "the user's rule and the package's: Korean is not fixed: $out"
[ "$(LANG=ko_KR.UTF-8 match sans-serif ko)" = "Noto Sans CJK KR" ] || fail "the user's rule and the package's: fc-match ko: $(LANG=ko_KR.UTF-8 match sans-serif ko)"
LANG=ja_JP.UTF-8 run --report
! grep -q "run: captiontest --fix-fonts" <<<"$out" || fail "the user's rule and the package's: after the fix the report offers it: $out"
LANG=ko_KR.UTF-8 run --report
! grep -q "run: captiontest --fix-fonts" <<<"$out" || fail "the user's rule and the package's: after the fix, under ko_KR: $out"
no_warnings
rm -rf "$XDG_CONFIG_HOME"

# 2. A Korean face whose name holds quotes, a backslash and markup: escaped, and fc-match finds
#    it. Japanese has no face of its own there: exit 1, naming the package that brings one; a
#    file the user's rules already had is rewritten for what needs fixing now.
mkdir -p "$(dirname "$rules")"
cp "$work/first" "$rules"
export FONTCONFIG_FILE=$fonts/quoted-korean.conf
run --fix-fonts
expect 1 "quoted family"
grep -qF 'Japanese sans-serif: stays WenQuanYi Zen Hei: no installed face is made for Japanese; the package fonts-noto-cjk' <<<"$out" ||
  fail "quoted family: Japanese: $out"
python3 -c '
import sys, xml.etree.ElementTree as ET
families = [s.text for s in ET.parse(sys.argv[1]).getroot().iter("string") if s.text not in ("ko", "sans-serif", "serif", "monospace")]
sys.exit(0 if families == [sys.argv[2]] * 3 else f"rules prefer {families}")' "$rules" 'Q"uo\te <b>T</b>' || fail "quoted family: the file"
for g in sans-serif serif monospace; do
  [ "$(match $g ko)" = 'Q"uo\te <b>T</b>' ] || fail "quoted family: fc-match $g:lang=ko answers $(match $g ko)"
done
no_warnings
rm -rf "$XDG_CONFIG_HOME"

# 3. A system that does not read the user's directory is told so, not told it is fixed.
FONTCONFIG_FILE=$fonts/takeover.conf run --fix-fonts
expect 1 "a system without the user's directory"
grep -q "does not read $rules" <<<"$err" || fail "a system without the user's directory: $err"
rm -rf "$XDG_CONFIG_HOME"

# 4. What cannot be written: exit 2, one line naming it, and the directory as it was.
export FONTCONFIG_FILE=$fonts/takeover-user.conf
listing() { (cd "$1" && find . -printf '%p %m %s\n' -exec sh -c '[ -f "$1" ] && md5sum <"$1"' _ {} \; | sort); }
one_line() {  # one_line WHAT PATTERN
  [ -z "$out" ] || fail "$1: printed $out"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- "$2" <<<"$err" || fail "$1: $err"
}
mkdir -p "$(dirname "$rules")"
echo '<fontconfig><!-- mine --></fontconfig>' >"$rules"
for undo in "" --undo-fix-fonts; do
  before=$(listing "$XDG_CONFIG_HOME")
  run ${undo:---fix-fonts}
  expect 2 "a foreign file ${undo}"
  one_line "a foreign file ${undo}" "$rules was not written by captiontest"
  [ "$(listing "$XDG_CONFIG_HOME")" = "$before" ] || fail "a foreign file ${undo}: the directory changed"
done
rm -f "$rules"
chmod a-w "$(dirname "$rules")"
before=$(listing "$XDG_CONFIG_HOME")
if [ "$(id -u)" = 0 ]; then
  # Permissions do not bind root: the directory is mounted read-only in a namespace of its own.
  status=0
  unshare -rm sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec env -u DISPLAY "$2" --fix-fonts' \
    _ "$XDG_CONFIG_HOME" "$program" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
else
  run --fix-fonts
fi
expect 2 "a read-only directory"
one_line "a read-only directory" "$rules: cannot write it"
[ "$(listing "$XDG_CONFIG_HOME")" = "$before" ] || fail "a read-only directory: it changed"
chmod u+w "$(dirname "$rules")"
for variables in "-u HOME -u XDG_CONFIG_HOME" "-u HOME XDG_CONFIG_HOME="; do
  for job in --fix-fonts --undo-fix-fonts; do
    status=0
    # shellcheck disable=SC2086
    env $variables "$program" $job >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
    expect 2 "no home ($variables $job)"
    one_line "no home ($variables $job)" "no home directory"
  done
done

# 5. Usage errors: one line, exit 2, nothing read or written.
for arguments in "--dry-run" "--fix-fonts --report" "--fix-fonts --undo-fix-fonts" "--undo-fix-fonts --dry-run" \
                 "--fix-fonts --json" "--report --dry-run"; do
  # shellcheck disable=SC2086
  run $arguments
  expect 2 "$arguments"
  one_line "$arguments" "see 'captiontest --help'"
done
echo "fix-fonts: all passed"
