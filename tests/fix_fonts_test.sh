#!/usr/bin/env bash
# captiontest --fix-fonts, --dry-run and --undo-fix-fonts on font setups that read the user's
# directory, with XDG_CONFIG_HOME and HOME in a temporary directory; fontconfig's own fc-match,
# which the program does not control, judges what other programs get.
#
#   fix_fonts_test.sh CAPTIONTEST FONT_SETUPS_DIR LOCALES_DIR
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require fc-match xmllint python3 unshare strace pango-view md5sum
program=$1 fonts=$(realpath "$2") locales=$3  # pango-view reads the locales from the build's own (LOCPATH)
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
  for l in ja ko zh-cn zh-sg zh-tw zh-hk zh-mo en; do
    for g in sans-serif serif monospace; do echo "$l $g: $(match $g $l)"; done
  done
}

# flagged REPORT.json: each flagged choice and run, "LOCALE desktop|runs LANGUAGE GENERIC VERDICT",
# the verdict what the report says the fix does for it; fails where one says nothing of it.
flagged() {
  python3 - "$1" <<'PY'
import json, sys
for l in json.load(open(sys.argv[1], encoding="utf-8"))["locales"]:
    items = [("desktop", c["language"], c["generic"], c) for c in l["desktop"] if c["other_language"] and c["other_forms"]]
    items += [("runs", r["language"], g["generic"], r) for g in l["runs"] for r in g["runs"] if r["other_forms"]]
    for kind, language, generic, item in items:
        if not item["fix"]: sys.exit(f"{l['locale']}: {kind} {language} {generic}: flagged, and nothing said of the fix")
        print(l["locale"] or "none", kind, language.split("-")[0] if language.startswith(("ja", "ko")) else language, generic, item["fix"]["verdict"])
PY
}

# 1. The takeover: Japanese and Korean go to WenQuanYi Zen Hei; each language gets its own
#    faces back, Chinese and English stay, under either locale, and undoing brings it all back.
export FONTCONFIG_FILE=$fonts/takeover-user.conf
for locale in ja_JP.UTF-8 ko_KR.UTF-8; do
  export LANG=$locale
  before=$(answers)
  no_warnings
  grep -qx "ja sans-serif: WenQuanYi Zen Hei" <<<"$before" || fail "$locale: the setup does not take Japanese over: $before"
  # Every flag of the report says whether the fix mends it: here it does, each (and after the fix
  # below, none is left).
  run --report --json --locale all
  expect 1 "$locale: --report before the fix"
  verdicts=$(flagged "$work/out") || fail "$locale: $verdicts"
  ! grep -vx '.* mends' <<<"$verdicts" || fail "$locale: flags the fix does not mend: $verdicts"
  grep -qx "ja_JP.UTF-8 runs ja sans-serif mends" <<<"$verdicts" && grep -qx "ko_KR.UTF-8 desktop ko monospace mends" <<<"$verdicts" ||
    fail "$locale: the report does not flag the takeover: $verdicts"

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
           for d in l["desktop"] if d["other_language"] and d["other_forms"]]
sys.exit(f"flagged after the fix: {flagged}" if flagged else 0)' "$work/out" || fail "$locale: the report"

  # Run again, it judges without its own file: the same rules, not none, in force already, and it
  # says so: what each choice is by the rule, and nothing written.
  cp "$rules" "$work/first"
  for again in --fix-fonts "--fix-fonts --dry-run"; do
    # shellcheck disable=SC2086
    run $again
    expect 0 "$locale: $again again"
    cmp -s "$rules" "$work/first" || fail "$locale: a second run changed the file: $(diff "$work/first" "$rules")"
    grep -qxF "Japanese sans-serif: Noto Sans CJK JP, by the rule in force (WenQuanYi Zen Hei without it)" <<<"$out" &&
      grep -qxF "Korean monospace: Noto Sans Mono CJK KR, by the rule in force (WenQuanYi Zen Hei Mono without it)" <<<"$out" &&
      grep -qxF "In force already: $rules" <<<"$out" || fail "$locale: $again again says: $out"
    ! grep -q "Written\|→\|<match" <<<"$out" || fail "$locale: $again again says it as if to be done: $out"
  done

  # Programs started with no locale are not reached, as the fix says: Pango's own tool draws
  # Japanese text in Noto Sans CJK JP under ja_JP and still in WenQuanYi Zen Hei under C.
  grep -qxF "Programs started with no locale (none set, C or POSIX) are not reached: Pango gives their text no language, and each rule is for text of one language." <<<"$out" ||
    fail "$locale: the fix does not say whom it does not reach: $out"
  printf 漢字 >"$work/kanji.txt"
  for under in "ja_JP.UTF-8|Noto Sans CJK JP" "C|WenQuanYi Zen Hei"; do
    LOCPATH=$locales LANG=${under%|*} pango-view -q --serialize-to="$work/layout.json" --font="sans-serif 12" "$work/kanji.txt" ||
      fail "pango-view under ${under%|*}"
    python3 - "$work/layout.json" "${under#*|}" <<'PY' || fail "$locale: after the fix, under ${under%|*}"
import json, sys
drawn = {r["font"]["description"] for l in json.load(open(sys.argv[1]))["output"]["lines"] for r in l["runs"]}
if not all(d.startswith(sys.argv[2] + " ") for d in drawn): sys.exit(f"pango-view draws 漢字 in {drawn}, not {sys.argv[2]}")
PY
  done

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
#     fonts (Noto CJK's rules name zh-cn, zh-tw and zh-hk, not zh-sg), and fc-match agrees; but
#     that face's own rules give Chinese text of Singapore its Simplified forms, as pango-view's
#     pixels show: the same as the Simplified Chinese face's. So the report names the face and
#     flags nothing, and the fix leaves it alone.
export FONTCONFIG_FILE=$fonts/plain-user.conf
for generic in sans-serif serif monospace; do
  [ "$(LANG=zh_SG.UTF-8 match $generic zh-sg)" = "Noto Sans CJK JP" ] ||
    fail "zh_SG: fc-match $generic:lang=zh-sg answers $(LANG=zh_SG.UTF-8 match $generic zh-sg)"
done
drawn() {  # drawn FAMILY: the PNG pango-view draws the sample's ideographs in, as Singapore Chinese
  pango-view -q --font="$1 48px" --language=zh-sg --text=漢字 -o "$work/drawn.png" && md5sum <"$work/drawn.png"
}
[ "$(drawn 'Noto Sans CJK JP')" = "$(drawn 'Noto Sans CJK SC')" ] || fail "zh_SG: the Japanese face draws other forms"
LANG=zh_SG.UTF-8 run --report
expect 0 "zh_SG: --report"
grep -qxF "    Singapore Chinese sans-serif: Noto Sans CJK JP Regular (Japanese)" <<<"$out" ||
  fail "zh_SG: the report does not name the face: $out"
! grep -q "run: captiontest --fix-fonts\|Singapore Chinese .* text in other programs is drawn in" <<<"$out" ||
  fail "zh_SG: the report flags a face that draws the language's own forms: $out"
LANG=zh_SG.UTF-8 run --report --json
python3 -c '
import json, sys
choices = json.load(sys.stdin)["locales"][0]["desktop"]
assert all(c["other_language"] and c["other_forms"] == [] and c["same_forms"] == ["漢", "字"] for c in choices), choices
' <<<"$out" || fail "zh_SG: the JSON's forms: $out"
LANG=zh_SG.UTF-8 run --fix-fonts
expect 0 "zh_SG: --fix-fonts"
! grep -q "Singapore" <<<"$out" || fail "zh_SG: --fix-fonts acts on it: $out"
[ ! -e "$rules" ] || fail "zh_SG: --fix-fonts wrote $(cat "$rules")"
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
expect 1 "the user's rule and the package's: --report"  # the ideographs in Chinese forms
for generic in sans-serif serif monospace; do
  [ "$(LANG=ja_JP.UTF-8 match $generic ja)" = "WenQuanYi Zen Hei" ] ||
    fail "the user's rule and the package's: fc-match $generic:lang=ja answers $(LANG=ja_JP.UTF-8 match $generic ja)"
  grep -qxF "    Japanese $generic: WenQuanYi Zen Hei Regular (Chinese)" <<<"$out" ||
    fail "the user's rule and the package's: the report does not say what fc-match does for $generic: $out"
done
# Where the package's rules put a Chinese face first too (WenQuanYi Zen Hei for sans-serif and
# serif, its Mono for monospace), leaving the user's rule out alone gives no Japanese face: the
# cause named is both, the user's rule and the package's files.
[ "$(grep -c "^    these files together put WenQuanYi Zen Hei first: $mine (your own rule); .*64-wqy-zenhei.conf" <<<"$out")" = 3 ] &&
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

# 1f. A rules file of the system's that puts IPAGothic, a Japanese face, first for Macau Chinese
#     on the takeover (where WenQuanYi Zen Hei, a face for every kind of Chinese, comes first of
#     those installed for it), and for Singapore Chinese on the Debian desktop's usual fonts
#     (where no rule gives it a serif face): the report names that file and offers the fix, which
#     gives each language a face made for its own kind of Chinese in each generic family, as
#     fc-match says after, under the language's locale and another; and nothing is flagged then.
with_ipa_first() {  # with_ipa_first SETUP LANGUAGE: a copy of the setup with that file; its path
  local copy=$work/ipa-$2
  rm -rf "$copy" && mkdir -p "$copy"
  cp -P -r "$fonts/$1.d" "$copy/rules.d"
  {
    echo '<?xml version="1.0"?><fontconfig>'
    for g in sans-serif serif monospace; do
      echo "<match target=\"pattern\"><test name=\"lang\"><string>$2</string></test><test name=\"family\"><string>$g</string></test>"
      echo "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>IPAGothic</string></edit></match>"
    done
    echo '</fontconfig>'
  } >"$copy/rules.d/66-ipa-first.conf"
  sed -e "s|$fonts/$1.d|$copy/rules.d|" -e 's|^\( *<dir>\)\(.*\)/fonts-dejavu-core/\(.*\)$|&\n\1\2/fonts-ipafont-gothic/\3|' \
    "$fonts/$1.conf" >"$copy/setup.conf"
  echo "$copy/setup.conf"
}
for case in "takeover-user|zh-mo|zh_MO|Noto Sans CJK HK|Noto Serif CJK HK|Noto Sans Mono CJK HK" \
            "plain-user|zh-sg|zh_SG|Noto Sans CJK SC|Noto Serif CJK SC|Noto Sans Mono CJK SC"; do
  IFS='|' read -r setup language locale sans serif mono <<<"$case"
  FONTCONFIG_FILE=$(with_ipa_first "$setup" "$language")
  export FONTCONFIG_FILE LANG=$locale.UTF-8
  for generic in sans-serif serif monospace; do
    [ "$(match $generic "$language")" = IPAGothic ] || fail "$language: the setup does not put IPAGothic first for $generic"
  done
  run --report
  expect 1 "$language: --report"
  [ "$(grep -cxF "    $(dirname "$FONTCONFIG_FILE")/rules.d/66-ipa-first.conf (no package) puts IPAGothic first" <<<"$out")" = 3 ] ||
    fail "$language: the report does not name the file that puts IPAGothic first: $out"
  run --report --json
  verdicts=$(flagged "$work/out") || fail "$language: $verdicts"
  grep -q " $language " <<<"$verdicts" && ! grep -vx ".* $language .* mends" <<<"$verdicts" ||
    fail "$language: flags the fix does not mend: $verdicts"
  run --fix-fonts
  expect 0 "$language: --fix-fonts"
  for under in "$locale.UTF-8" en_US.UTF-8; do
    for want in "sans-serif|$sans" "serif|$serif" "monospace|$mono"; do
      got=$(LANG=$under match "${want%|*}" "$language")
      [ "$got" = "${want#*|}" ] || fail "$language under $under: after the fix fc-match ${want%|*}:lang=$language answers $got, not ${want#*|}: $out"
    done
  done
  run --report --json
  expect 0 "$language: --report after the fix"
  no_warnings
  rm -rf "$XDG_CONFIG_HOME"
done
unset LANG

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

# 3. A system that does not read the user's directory is told so before anything is written, in
#    one line naming why, and fc-match agrees that nothing changed.
for dry in "" --dry-run; do
  FONTCONFIG_FILE=$fonts/takeover.conf run --fix-fonts $dry
  expect 1 "a system without the user's directory $dry"
  [ "$(tail -n1 <<<"$out")" = "Nothing written: other programs would not read $rules: $fonts/takeover.conf, which FONTCONFIG_FILE names, does not include the user's directory" ] ||
    fail "a system without the user's directory $dry: $out"
  [ ! -e "$XDG_CONFIG_HOME" ] || fail "a system without the user's directory $dry: wrote $(find "$XDG_CONFIG_HOME")"
done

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

# 6. The user's own rule, odd homes, and writing whole or not at all. Each case in a home of its
#    own; "mine" is a file of the user's, which must stay as it was.
export FONTCONFIG_FILE=$fonts/takeover-user.conf LANG=ja_JP.UTF-8
fresh_home() { chmod -R u+w "$work/home" "$XDG_CONFIG_HOME" 2>/dev/null || true; rm -rf "$work/home" "$XDG_CONFIG_HOME"; mkdir -p "$work/home"; }
ours() {  # ours WHAT: the one line of ours on standard error (fontconfig's own warnings aside)
  local mine; mine=$(grep -v '^Fontconfig ' "$work/err" || true)
  [ "$(wc -l <<<"$mine")" = 1 ] && [ -n "$mine" ] || fail "$1: $err"
  echo "$mine"
}
user_conf=$work/home/.config/fontconfig
user_rules=$user_conf/conf.d/90-captiontest-fix-fonts.conf

# 6a. A fonts.conf of the user's that prefers WenQuanYi Zen Hei for sans-serif: named, never
#     overridden (exit 1); serif and monospace, which it says nothing of, are fixed.
fresh_home
mkdir -p "$user_conf"
cat >"$user_conf/fonts.conf" <<'MINE'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias><family>sans-serif</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias>
</fontconfig>
MINE
cp "$user_conf/fonts.conf" "$work/mine"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
expect 1 "the user's fonts.conf"
for l in Japanese Korean; do
  grep -qxF "$l sans-serif: stays WenQuanYi Zen Hei: your own rule puts it first, and stays as you wrote it: $user_conf/fonts.conf" <<<"$out" ||
    fail "the user's fonts.conf is not named for $l: $out"
done
cmp -s "$user_conf/fonts.conf" "$work/mine" || fail "the user's fonts.conf changed"
env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}\n' sans-serif:lang=ja | grep -qx "WenQuanYi Zen Hei" || fail "the user's fonts.conf was overridden"
grep -qxF "Japanese serif: WenQuanYi Zen Hei → Noto Serif CJK JP" <<<"$out" || fail "the user's fonts.conf: serif: $out"
[ "$(env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' serif:lang=ja)" = "Noto Serif CJK JP" ] || fail "the user's fonts.conf: serif not fixed"

# 6a1. What the report names as the cause of that choice, where the user's alias and the
#      package's rules both put WenQuanYi Zen Hei first: the user's file and the system's files
#      together, each part needed, as fc-match judges on copies of the setup that lack them.
status=0; env -u XDG_CONFIG_HOME "$program" --report --json --locale ja_JP.UTF-8 >"$work/out" 2>"$work/err" || status=$?
python3 - "$work/out" >"$work/cause" <<'PY' || fail "the user's alias and the package's: $(cat "$work/cause")"
import json, sys
choice = next(d for d in json.load(open(sys.argv[1], encoding="utf-8"))["locales"][0]["desktop"] if d["generic"] == "sans-serif")
files = choice["cause"]["files"]
if not any(f["user"] for f in files) or all(f["user"] for f in files): sys.exit(f"the cause is not both: {files}")
for f in files: print(("user " if f["user"] else "system ") + f["file"])
PY
without() {  # without KIND...: fc-match's Japanese sans-serif on a copy of the setup lacking those files
  local copy=$work/setup-copy
  rm -rf "$copy"; mkdir -p "$copy/home/.config/fontconfig"
  cp -P -r "$fonts/takeover-user.d" "$copy/rules.d"
  sed "s|$fonts/takeover-user.d|$copy/rules.d|" "$FONTCONFIG_FILE" >"$copy/setup.conf"
  cp -r "$user_conf/." "$copy/home/.config/fontconfig/"
  local kind file
  for kind in "$@"; do
    while read -r k file; do
      [ "$k" = "$kind" ] || continue
      if [ "$k" = user ]; then rm "$copy/home/.config/fontconfig/${file#"$user_conf"/}"; else rm "$copy/rules.d/$(basename "$file")"; fi
    done <"$work/cause"
  done
  HOME=$copy/home FONTCONFIG_FILE=$copy/setup.conf env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' sans-serif:lang=ja
}
[ "$(without user system)" = "Noto Sans CJK JP" ] && [ "$(without user)" = "WenQuanYi Zen Hei" ] && [ "$(without system)" = "WenQuanYi Zen Hei" ] ||
  fail "the user's alias and the package's: without both $(without user system), without the user's $(without user), without the system's $(without system)"
# A monospace alias of the user's preferring WenQuanYi Zen Hei, where the package puts WenQuanYi
# Zen Hei Mono first: leaving the user's out alone gives another Chinese face, not a Japanese
# one, so the cause named is the user's file and the package's together.
cp "$user_conf/fonts.conf" "$work/sans-alias.conf"
sed -i 's|<family>sans-serif</family>|<family>monospace</family>|' "$user_conf/fonts.conf"
env -u XDG_CONFIG_HOME "$program" --undo-fix-fonts >/dev/null  # the fix's monospace rule of 6a
status=0; env -u XDG_CONFIG_HOME "$program" --report --json --locale ja_JP.UTF-8 >"$work/out" 2>"$work/err" || status=$?
python3 - "$work/out" >"$work/cause" <<'PY' || fail "the user's monospace alias and the package's: $(cat "$work/cause")"
import json, sys
choice = next(d for d in json.load(open(sys.argv[1], encoding="utf-8"))["locales"][0]["desktop"] if d["generic"] == "monospace")
files = choice["cause"]["files"]
if not any(f["user"] for f in files) or all(f["user"] for f in files) or choice["cause"]["stopped"]: sys.exit(f"the cause is not both: {choice['cause']}")
for f in files: print(("user " if f["user"] else "system ") + f["file"])
PY
mono() { HOME=$work/setup-copy/home FONTCONFIG_FILE=$work/setup-copy/setup.conf env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' monospace:lang=ja; }
without user system >/dev/null; both=$(mono); without user >/dev/null; user=$(mono)
[ "$both" = "Noto Sans Mono CJK JP" ] && [ "$user" = "WenQuanYi Zen Hei Mono" ] || fail "the user's monospace alias: without both $both, without the user's $user"
mv "$work/sans-alias.conf" "$user_conf/fonts.conf"

# 6a1b. Aliases of other families that prefer the same face put it first for no language: never
#       named as the user's choice, and the fix is written over the package's rules.
fresh_home
mkdir -p "$user_conf/conf.d"
for i in 1 2 3; do
  printf '<?xml version="1.0"?>\n<fontconfig><alias><family>fantasy-%d</family><prefer><family>WenQuanYi Zen Hei</family></prefer></alias></fontconfig>\n' "$i" \
    >"$user_conf/conf.d/10-other-$i.conf"
done
status=0; env -u XDG_CONFIG_HOME "$program" --report --locale ja_JP.UTF-8 >"$work/out" 2>"$work/err" || status=$?
! grep -q "your own rule" "$work/out" || fail "aliases of other families are named as the user's: $(grep 'your own' "$work/out")"
# The cause found is the package's, however many of the user's files name the face, and leaving
# it out gives Japanese its own face, as fc-match judges on a copy of the setup without it.
status=0; env -u XDG_CONFIG_HOME "$program" --report --json --locale ja_JP.UTF-8 >"$work/out" 2>"$work/err" || status=$?
python3 - "$work/out" >"$work/cause" <<'PY' || fail "aliases of other families: $(cat "$work/cause")"
import json, sys
choice = next(d for d in json.load(open(sys.argv[1], encoding="utf-8"))["locales"][0]["desktop"] if d["generic"] == "sans-serif")
cause = choice["cause"]
if cause["stopped"] or not cause["files"] or any(f["user"] for f in cause["files"]): sys.exit(f"not the system's files: {cause}")
for f in cause["files"]: print("system " + f["file"])
PY
[ "$(without system)" = "Noto Sans CJK JP" ] || fail "aliases of other families: without the cause named: $(without system)"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
grep -qxF "Japanese sans-serif: WenQuanYi Zen Hei → Noto Sans CJK JP" <<<"$out" || fail "aliases of other families: the fix: $out"
[ "$(env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "Noto Sans CJK JP" ] || fail "aliases of other families: fc-match after the fix"
fresh_home
mkdir -p "$user_conf"
cp "$work/mine" "$user_conf/fonts.conf"

# 6a2. The same alias in a file outside the home (a shared or managed rules file) that the user's
#      fonts.conf includes: the user's configuration brought it in, so it is the user's rule too.
mkdir -p "$work/shared"
mv "$user_conf/fonts.conf" "$work/shared/cjk.conf"
printf '<?xml version="1.0"?>\n<fontconfig><include>%s</include></fontconfig>\n' "$work/shared/cjk.conf" >"$user_conf/fonts.conf"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
expect 1 "the user's include of a shared file"
grep -qxF "Japanese sans-serif: stays WenQuanYi Zen Hei: your own rule puts it first, and stays as you wrote it: $work/shared/cjk.conf" <<<"$out" ||
  fail "the user's include of a shared file is not named: $out"
[ "$(env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "WenQuanYi Zen Hei" ] || fail "the user's shared file was overridden"

# 6a3. Files the user's configuration brings in from outside the home that fontconfig skips:
#      named as the user's, exit 2, one line, nothing written; fc-match answers all the same.
for included in "$work/shared/broken.conf|line 2: Premature end of document." "/proc/self/environ|line 1: Start tag expected."; do
  fresh_home
  mkdir -p "$user_conf"
  echo '<fontconfig><match' >"$work/shared/broken.conf"
  printf '<?xml version="1.0"?>\n<fontconfig><include ignore_missing="yes">%s</include></fontconfig>\n' "${included%%|*}" >"$user_conf/fonts.conf"
  env -u XDG_CONFIG_HOME fc-match sans-serif:lang=ja >/dev/null 2>&1 || fail "fc-match does not read past ${included%%|*}"
  status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
  expect 2 "the user's include of ${included%%|*}"
  [ "$(ours "the user's include of ${included%%|*}")" = "captiontest: ${included%%|*}: your own font configuration file cannot be read (${included#*|}); fontconfig skips it: correct or remove it" ] ||
    fail "the user's include of ${included%%|*}: $(ours include)"
  [ ! -e "$user_rules" ] || fail "the user's include of ${included%%|*}: wrote $user_rules"
done

# 6b. "Removed" only after a removal: the user's rule for every language, no file of the
#     program's before or after.
fresh_home
mkdir -p "$user_conf"
sed 's|<alias>.*</alias>|<match target="pattern"><edit name="family" mode="prepend_first" binding="strong"><string>WenQuanYi Zen Hei</string></edit></match>|' \
  "$work/mine" >"$user_conf/fonts.conf"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
expect 1 "nothing to remove"
! grep -q "Removed" <<<"$out" || fail "nothing to remove, but: $out"
[ ! -e "$user_rules" ] || fail "nothing to remove: wrote $user_rules"

# 6c. A conf.d that is a symlink into a dotfiles directory: every run works, and undo too.
fresh_home
mkdir -p "$work/home/dotfiles/conf.d" "$user_conf"
ln -s ../../dotfiles/conf.d "$user_conf/conf.d"
for args in --fix-fonts --fix-fonts "--fix-fonts --dry-run"; do
  # shellcheck disable=SC2086
  status=0; env -u XDG_CONFIG_HOME "$program" $args >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
  expect 0 "a symlinked conf.d ($args)"
done
[ -f "$work/home/dotfiles/conf.d/90-captiontest-fix-fonts.conf" ] || fail "a symlinked conf.d: no file in the dotfiles directory"
[ "$(env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "Noto Sans CJK JP" ] || fail "a symlinked conf.d: fc-match"
status=0; env -u XDG_CONFIG_HOME "$program" --undo-fix-fonts >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
expect 0 "a symlinked conf.d: undo"
[ -z "$(ls -A "$work/home/dotfiles/conf.d")" ] && [ -L "$user_conf/conf.d" ] || fail "a symlinked conf.d: undo left $(ls -A "$work/home/dotfiles/conf.d")"

# 6d. Permissions: private directories and a file no one else can write, under any umask; a
#     home that does not exist is an error, never made.
fresh_home
for mask in 000 022 077; do
  rm -rf "$work/home/.config"
  status=0; (umask $mask; env -u XDG_CONFIG_HOME "$program" --fix-fonts) >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
  expect 0 "umask $mask"
  modes=$(stat -c %a "$work/home/.config" "$user_conf" "$user_conf/conf.d" "$user_rules" | tr '\n' ' ')
  want="700 700 700 $([ $mask = 077 ] && echo 600 || echo 644) "
  [ "$modes" = "$want" ] || fail "umask $mask: modes $modes, not $want"
done
for home in "$work/nonexistent" "$work/nonexistent/deeper"; do
  status=0; (umask 000; env -u XDG_CONFIG_HOME HOME="$home" "$program" --fix-fonts) >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
  expect 2 "HOME=$home"
  one_line "HOME=$home" "$home: no such directory; it is not created"
  [ ! -e "$work/nonexistent" ] || fail "HOME=$home was made"
done

# 6e. The file is the program's only while it is exactly what the program wrote: an edited one
#     is named and left alone by every command; one pasted from --dry-run unchanged is its own.
#     Edits that keep the file's shape count too: a face's name changed (fc-match then gives the
#     user's choice), or the Korean rules left out, as well as a rule added.
for edit in 's|<string>Noto Sans CJK JP</string>|<string>WenQuanYi Zen Hei</string>|' \
            '/<string>ko<\/string>/,/<\/match>/d' \
            's|</fontconfig>|<match><edit name="family"><string>Mine</string></edit></match>\n</fontconfig>|'; do
  fresh_home
  env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null
  python3 - "$user_rules" "$edit" <<'PY'
import re, subprocess, sys
path, edit = sys.argv[1:]
if edit.startswith("/"):  # each Korean <match>, whole
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"\s*<match[^>]*>(?:(?!</match>).)*<string>ko</string>(?:(?!</match>).)*</match>", "", text, flags=re.S)
    open(path, "w", encoding="utf-8").write(text)
else:
    subprocess.run(["sed", "-i", edit, path], check=True)
PY
  grep -q '<string>ko</string>' "$user_rules" && [[ $edit == /* ]] && fail "the Korean rules were not left out"
  cp "$user_rules" "$work/mine"
  expected=$(env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' sans-serif:lang=ja)
  for args in --fix-fonts "--fix-fonts --dry-run" --undo-fix-fonts; do
    # shellcheck disable=SC2086
    status=0; env -u XDG_CONFIG_HOME "$program" $args >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
    expect 2 "an edited file ($edit, $args)"
    one_line "an edited file ($edit, $args)" "$user_rules was changed since captiontest wrote it; it is left as it is"
    cmp -s "$user_rules" "$work/mine" || fail "an edited file ($edit, $args): it changed"
    [ "$(env -u XDG_CONFIG_HOME fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "$expected" ] || fail "an edited file ($edit, $args): fc-match"
  done
done
rm "$user_rules"
env -u XDG_CONFIG_HOME "$program" --fix-fonts --dry-run | sed -n '/^<?xml/,/^<\/fontconfig>$/p' >"$work/pasted"
mv "$work/pasted" "$user_rules"
status=0; env -u XDG_CONFIG_HOME "$program" --undo-fix-fonts >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
expect 0 "a file pasted from --dry-run"
[ ! -e "$user_rules" ] || fail "a file pasted from --dry-run is not the program's"

# 6f. Started through a symlink of another name: the same file and marker.
fresh_home
for name in ct 'a--b'; do
  ln -sf "$(realpath "$program")" "$work/$name"
  status=0; env -u XDG_CONFIG_HOME "$work/$name" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
  expect 0 "started as $name"
  xmllint --noout "$user_rules" || fail "started as $name: not well-formed"
  status=0; env -u XDG_CONFIG_HOME "$program" --undo-fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
  expect 0 "started as $name: undo"
  grep -qxF "Removed $user_rules." <<<"$out" || fail "started as $name: captiontest does not find its file: $out"
done

# 6g. Homes fontconfig does not read as the XDG base directory rules have them: relative or
#     empty XDG_CONFIG_HOME, and where the program would write fontconfig would not read;
#     nothing is written, one line says why, exit 1. A relative HOME is no home. Bytes that are
#     not UTF-8 are a name like any other.
fresh_home
mkdir -p "$work/cwd"
for xdg in "" rel; do
  status=0; (cd "$work/cwd" && XDG_CONFIG_HOME=$xdg "$program" --fix-fonts) >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
  expect 1 "XDG_CONFIG_HOME='$xdg'"
  why=$([ -z "$xdg" ] && echo "XDG_CONFIG_HOME is set but empty" || echo "XDG_CONFIG_HOME is not an absolute path")
  [ "$(tail -n1 <<<"$out")" = "Nothing written: other programs would not read $user_rules: $why, and fontconfig then reads nothing of ~/.config" ] ||
    fail "XDG_CONFIG_HOME='$xdg': $out"
  [ -z "$(find "$work/cwd" "$work/home" -mindepth 1)" ] || fail "XDG_CONFIG_HOME='$xdg': wrote $(find "$work/cwd" "$work/home" -mindepth 1)"
  [ "$(cd "$work/cwd" && XDG_CONFIG_HOME=$xdg fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "WenQuanYi Zen Hei" ] || fail "XDG_CONFIG_HOME='$xdg': fc-match"
done
status=0; (cd "$work" && env -u XDG_CONFIG_HOME HOME=home "$program" --fix-fonts) >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
expect 2 "a relative HOME"
one_line "a relative HOME" "no home directory: HOME is not an absolute path: home"
odd=$work/conf$'\xff'
status=0; XDG_CONFIG_HOME=$odd "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
expect 0 "XDG_CONFIG_HOME not UTF-8"
[ -f "$odd/fontconfig/conf.d/90-captiontest-fix-fonts.conf" ] || fail "XDG_CONFIG_HOME not UTF-8: not written under its bytes"
[ ! -e "$work/conf"$'\xef\xbf\xbd' ] || fail "XDG_CONFIG_HOME not UTF-8: written under U+FFFD"
[ "$(XDG_CONFIG_HOME=$odd fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "Noto Sans CJK JP" ] || fail "XDG_CONFIG_HOME not UTF-8: fc-match"
for args in --fix-fonts --undo-fix-fonts; do
  status=0; XDG_CONFIG_HOME=$odd "$program" $args >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
  expect 0 "XDG_CONFIG_HOME not UTF-8 ($args)"
done
[ ! -e "$odd/fontconfig/conf.d/90-captiontest-fix-fonts.conf" ] || fail "XDG_CONFIG_HOME not UTF-8: undo left the file"
rm -rf "$odd"
# The same for a HOME that is not UTF-8 with a conf.d of the user's: fix, undo, fix.
odd_home=$work/home$'\xfe'
mkdir -p "$odd_home/.config/fontconfig/conf.d"
for args in --fix-fonts --undo-fix-fonts --fix-fonts; do
  status=0; env -u XDG_CONFIG_HOME HOME="$odd_home" "$program" $args >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
  expect 0 "HOME not UTF-8 with a conf.d ($args)"
done
[ "$(env -u XDG_CONFIG_HOME HOME="$odd_home" fc-match -f '%{family[0]}' sans-serif:lang=ja)" = "Noto Sans CJK JP" ] || fail "HOME not UTF-8 with a conf.d: fc-match"
rm -rf "$odd_home"

# 6h. Three first runs at once, a hundred times: each succeeds, the file is whole, no
#     temporary file is left.
fresh_home
env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null
cp "$user_rules" "$work/whole"
for round in $(seq 100); do
  rm -rf "$work/home/.config"
  pids=()
  for _ in 1 2 3; do env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null 2>"$work/err-$_" & pids+=($!); done
  for i in 0 1 2; do wait "${pids[$i]}" || fail "three at once, round $round: exit $?: $(cat "$work/err-$((i + 1))")"; done
  cmp -s "$user_rules" "$work/whole" || fail "three at once, round $round: the file is not whole"
  [ "$(ls -A "$user_conf/conf.d")" = 90-captiontest-fix-fonts.conf ] || fail "three at once, round $round: $(ls -A "$user_conf/conf.d")"
done

# 6i. Bounds on what is read, and a user's file fontconfig skips: named as the user's, exit 2,
#     never a crash.
fresh_home
mkdir -p "$user_conf"
python3 -c 'print("<fontconfig>" + "<a>" * 100000 + "</a>" * 100000 + "</fontconfig>")' >"$user_conf/fonts.conf"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
expect 2 "a fonts.conf 100,000 deep"
[ "$(ours "a fonts.conf 100,000 deep")" = "captiontest: $user_conf/fonts.conf: its elements nest deeper than 256, more than is read of a font configuration file" ] ||
  fail "a fonts.conf 100,000 deep: $(ours deep)"
status=0; env -u XDG_CONFIG_HOME "$program" --report >"$work/out" 2>"$work/err" || status=$?
expect 1 "--report with a fonts.conf 100,000 deep"  # read as without it: the takeover's forms
echo '<fontconfig><match' >"$user_conf/fonts.conf"
laughs='<?xml version="1.0"?><!DOCTYPE fontconfig [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">'
for e in b c d e f g h; do laughs+="<!ENTITY $e \"$(printf '&%s;' $(for _ in $(seq 10); do echo "${prev:-a}"; done))\">"; prev=$e; done
laughs+=']><fontconfig><description>&h;</description></fontconfig>'
for broken in "line 2: Premature end of document." "it declares entities"; do
  [ "$broken" = "it declares entities" ] && echo "$laughs" >"$user_conf/fonts.conf"
  env -u XDG_CONFIG_HOME fc-match sans-serif:lang=ja >/dev/null 2>&1 || fail "fc-match does not read past a broken fonts.conf"
  status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
  expect 2 "a broken fonts.conf ($broken)"
  [ "$(ours "a broken fonts.conf")" = "captiontest: $user_conf/fonts.conf: your own font configuration file cannot be read ($broken); fontconfig skips it: correct or remove it" ] ||
    fail "a broken fonts.conf: $(ours broken)"
done

# 6h2. A fix and an undo at once in the same home, a hundred times: each ends with exit 0 and
#      the home is as one of them leaves it (the file whole, or no file and no directory of its).
fresh_home
for round in $(seq 100); do
  env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null 2>"$work/err-fix" & fix=$!
  env -u XDG_CONFIG_HOME "$program" --undo-fix-fonts >/dev/null 2>"$work/err-undo" & undo=$!
  wait $fix || fail "fix and undo at once, round $round: the fix: exit $?: $(cat "$work/err-fix")"
  wait $undo || fail "fix and undo at once, round $round: the undo: exit $?: $(cat "$work/err-undo")"
  if [ -e "$user_rules" ]; then
    cmp -s "$user_rules" "$work/whole" || fail "fix and undo at once, round $round: the file is not whole"
    [ "$(env -u XDG_CONFIG_HOME fc-match -f "%{family[0]}" sans-serif:lang=ja)" = "Noto Sans CJK JP" ] || fail "fix and undo at once, round $round: fc-match"
  else
    [ ! -e "$work/home/.config" ] || fail "fix and undo at once, round $round: left $(find "$work/home/.config")"
  fi
done

# 6h3. Three first runs at once, each in a PID namespace of its own (where all three are pid 1, as
#      in containers sharing a home), a hundred times: each succeeds, the file is whole.
if unshare -rpf true 2>/dev/null; then
  for round in $(seq 100); do
    rm -rf "$work/home/.config"
    pids=()
    for _ in 1 2 3; do env -u XDG_CONFIG_HOME unshare -rpf "$program" --fix-fonts >/dev/null 2>"$work/err-$_" & pids+=($!); done
    for i in 0 1 2; do wait "${pids[$i]}" || fail "three in PID namespaces, round $round: exit $?: $(cat "$work/err-$((i + 1))")"; done
    cmp -s "$user_rules" "$work/whole" || fail "three in PID namespaces, round $round: the file is not whole"
    [ "$(ls -A "$user_conf/conf.d")" = 90-captiontest-fix-fonts.conf ] || fail "three in PID namespaces, round $round: $(ls -A "$user_conf/conf.d")"
  done
else
  echo "fix-fonts: no PID namespace here: runs in PID namespaces of their own are not tried" >&2
fi

# 6h4. Undo leaves the home as the fix found it: the directories the fix made are gone, one the
#      user had (an empty ~/.config) stays.
for had in "" .config .config/fontconfig/conf.d; do
  fresh_home
  [ -z "$had" ] || mkdir -p "$work/home/$had"
  before=$(cd "$work/home" && find . | sort)
  env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null && env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null
  env -u XDG_CONFIG_HOME "$program" --undo-fix-fonts >/dev/null
  [ "$(cd "$work/home" && find . | sort)" = "$before" ] || fail "undo with '$had' there before: $(cd "$work/home" && find . | sort)"
done

# 6h5. The file kept as a link into a dotfiles directory: written through, the link stays a link.
fresh_home
env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null
mkdir -p "$work/home/dotfiles"
mv "$user_rules" "$work/home/dotfiles/rules.conf"
ln -s ../../../dotfiles/rules.conf "$user_rules"
for round in 1 2; do
  env -u XDG_CONFIG_HOME "$program" --fix-fonts >/dev/null || fail "a linked file, run $round: exit $?"
  [ -L "$user_rules" ] && cmp -s "$work/home/dotfiles/rules.conf" "$work/whole" || fail "a linked file, run $round: not written through the link"
  [ "$(ls -A "$work/home/dotfiles")" = rules.conf ] || fail "a linked file, run $round: $(ls -A "$work/home/dotfiles")"
done

# 6h6b. A fonts.conf of the user's that includes /dev/zero, or a FIFO: every command that loads
#       the configuration (which fontconfig would read without end) says so at once, one line.
#       Relative includes as fontconfig resolves them (from /etc/fonts), and the user's places
#       themselves linked to a device, too.
for target in /dev/zero "$work/fifo" ../../dev/zero linked; do
  fresh_home
  mkdir -p "$user_conf"
  rm -f "$work/fifo"; mkfifo "$work/fifo"
  if [ "$target" = linked ]; then
    ln -s /dev/zero "$user_conf/fonts.conf"
    said="$user_conf includes $user_conf/fonts.conf"
  else
    printf '<?xml version="1.0"?>\n<fontconfig><include ignore_missing="yes">%s</include></fontconfig>\n' "$target" >"$user_conf/fonts.conf"
    said="$user_conf/fonts.conf includes $( [ "${target#/}" = "$target" ] && echo "/etc/fonts/$target" || echo "$target")"
  fi
  for args in --fix-fonts --undo-fix-fonts --report "--picture $work/p.png"; do
    # shellcheck disable=SC2086
    status=0; env -u XDG_CONFIG_HOME timeout 60 "$program" $args >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
    expect 2 "an include of $target ($args)"
    one_line "an include of $target ($args)" "$said, which is no file but a device or a FIFO"
  done
done
rm -f "$work/fifo"

# 6h6c. A chain of includes deeper than fontconfig reads without running out of stack: said at
#       once; an empty <fontconfig/> of the user's is rules like any other.
fresh_home
mkdir -p "$user_conf"
for i in $(seq 0 299); do printf '<fontconfig><include>%s</include></fontconfig>\n' "$work/chain-$((i + 1)).conf" >"$work/chain-$i.conf"; done
echo '<fontconfig/>' >"$work/chain-300.conf"
cp "$work/chain-0.conf" "$user_conf/fonts.conf"
status=0; env -u XDG_CONFIG_HOME timeout 60 "$program" --report >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
expect 2 "a chain of 300 includes"
one_line "a chain of 300 includes" "is more than 256 includes down from your own font configuration"
rm -f "$work"/chain-*.conf
echo '<fontconfig/>' >"$user_conf/fonts.conf"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
expect 0 "an empty <fontconfig/> of the user's"

# 6h7. A conf.d that is a link to nothing, or to itself: one line saying so, not "Not a directory".
for target in nowhere conf.d; do
  fresh_home
  mkdir -p "$user_conf"
  ln -s "$target" "$user_conf/conf.d"
  status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
  expect 2 "a conf.d linked to $target"
  why=$([ "$target" = nowhere ] && echo "No such file or directory" || echo "Too many levels of symbolic links")
  one_line "a conf.d linked to $target" "$user_conf/conf.d: cannot create the directory: $why"
done

# 6h6. What is not a regular file in the file's place (a FIFO, a directory, a link to nothing):
#      refused at once by every command, one line naming it, left as it is.
for kind in fifo directory dangling; do
  fresh_home
  mkdir -p "$user_conf/conf.d"
  case $kind in
    fifo) mkfifo "$user_rules" ;;
    directory) mkdir "$user_rules" ;;
    dangling) ln -s nowhere "$user_rules" ;;
  esac
  for args in --fix-fonts "--fix-fonts --dry-run" --undo-fix-fonts; do
    # shellcheck disable=SC2086
    status=0; env -u XDG_CONFIG_HOME timeout 60 "$program" $args >"$work/out" 2>"$work/err" || status=$?; out=$(cat "$work/out") err=$(cat "$work/err")
    expect 2 "a $kind in the file's place ($args)"
    if [ $kind = fifo ]; then  # which fontconfig would read without end: said before it loads anything
      one_line "a $kind in the file's place ($args)" "$user_conf/conf.d includes $user_rules, which is no file but a device or a FIFO"
    else
      one_line "a $kind in the file's place ($args)" "$user_rules is not a regular file; it is left as it is"
    fi
  done
  case $kind in
    fifo) [ -p "$user_rules" ] ;; directory) [ -d "$user_rules" ] ;; dangling) [ -L "$user_rules" ] ;;
  esac || fail "a $kind in the file's place: it changed"
done

# 6j. Killed at the rename: the temporary file it leaves is removed by the next run.
fresh_home
status=0; env -u XDG_CONFIG_HOME strace -f -o /dev/null -e trace=rename -e inject=rename:signal=KILL "$program" --fix-fonts >/dev/null 2>&1 || status=$?
[ "$status" = 137 ] || fail "killed at the rename: exit $status"
ls -A "$user_conf/conf.d" | grep -q '^\.90-captiontest-fix-fonts\.conf\..*\.tmp$' || fail "killed at the rename: no temporary file to clean: $(ls -A "$user_conf/conf.d")"
status=0; env -u XDG_CONFIG_HOME "$program" --fix-fonts >"$work/out" 2>"$work/err" || status=$?; err=$(cat "$work/err")
expect 0 "after a kill at the rename"
[ "$(ls -A "$user_conf/conf.d")" = 90-captiontest-fix-fonts.conf ] || fail "after a kill at the rename: $(ls -A "$user_conf/conf.d")"

# 6k. A full file system: the earlier file, of other rules than the fix writes now (the Korean
#     face of the quoted setup), stays whole, exit 2, one line. A small tmpfs in a mount namespace
#     of its own (as root, or where user namespaces are allowed).
if unshare -rm true 2>/dev/null; then
  fresh_home
  env -u XDG_CONFIG_HOME FONTCONFIG_FILE="$fonts/quoted-korean.conf" "$program" --fix-fonts >/dev/null || true
  mv "$user_rules" "$work/earlier"
  ! cmp -s "$work/earlier" "$work/whole" || fail "a full file system: the earlier file is the one the fix writes"
  status=0
  unshare -rm sh -c '
    mount -t tmpfs -o size=64k tmpfs "$1" && mkdir -p "$1/.config/fontconfig/conf.d" &&
    cp "$3" "$1/.config/fontconfig/conf.d/90-captiontest-fix-fonts.conf" &&
    { dd if=/dev/zero of="$1/fill" bs=1k 2>/dev/null; true; } &&
    env -u XDG_CONFIG_HOME -u DISPLAY "$2" --fix-fonts; status=$?
    cmp -s "$1/.config/fontconfig/conf.d/90-captiontest-fix-fonts.conf" "$3" || echo "the file is not whole" >&2
    ls -A "$1/.config/fontconfig/conf.d" | grep -v "^90-captiontest-fix-fonts.conf$" >&2
    exit $status' _ "$work/home" "$program" "$work/earlier" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
  expect 2 "a full file system"
  one_line "a full file system" "$user_rules: cannot write it: No space left on device"
else
  echo "fix-fonts: no mount namespace here: the full file system is not tried" >&2
fi
unset LANG

# 5. Usage errors: one line, exit 2, nothing read or written.
for arguments in "--dry-run" "--fix-fonts --report" "--fix-fonts --undo-fix-fonts" "--undo-fix-fonts --dry-run" \
                 "--fix-fonts --json" "--report --dry-run"; do
  # shellcheck disable=SC2086
  run $arguments
  expect 2 "$arguments"
  one_line "$arguments" "see 'captiontest --help'"
done
echo "fix-fonts: all passed"
