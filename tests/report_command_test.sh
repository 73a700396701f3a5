#!/usr/bin/env bash
# captiontest --report as scripts and CI jobs use it: what it prints equals what the window
# reports on the same fonts and locale; its JSON; its exit status; its usage errors; a report
# compared with one made earlier on other fonts, and files that are not a report. The window
# runs on the virtual display ctest starts this under; every report runs with no display at all.
#
#   report_command_test.sh CAPTIONTEST XPROBE FONT_SETUPS_DIR BADFORM
# (BADFORM: the program with a description that ends too early)
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require fc-match python3
program=$1 xprobe=$2 fonts=$3 badform=$4
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

unset LC_ALL LC_CTYPE LANGUAGE FC_LANG QT_QPA_PLATFORM PF_PRINT_FONT_REPORTS
export LC_MESSAGES=C  # the messages in English whatever the locale (l10n_tests has the others)
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus NO_AT_BRIDGE=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

# report SETUP [ARGUMENT...]: the report on a font setup, with no display; sets $status.
# (REPORTER overrides the program.)
report() {
  local setup=$1
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$fonts/$setup.conf" "${REPORTER:-$program}" "$@" >"$work/out" \
    2>"$work/err" || status=$?
}

# gate SETUP: the exit status of a report under ja_JP on a setup: 1 where some character has no
# font (latin) or where other programs draw the sample's ideographs in a Chinese face with no
# face of both languages' forms installed to tell them apart by (chinese, other-cjk) or that
# takes them over (takeover, family-styles), else 0.
gate() {
  case $1 in latin|chinese|other-cjk|takeover|takeover-user|family-styles) echo 1 ;; *) echo 0 ;; esac
}

# 1. The report equals the window's, on two font setups, under the same locale.
for setup in plain chinese; do
  LANG=ja_JP.UTF-8 FONTCONFIG_FILE=$fonts/$setup.conf PF_PRINT_FONT_REPORTS=1 "$program" >"$work/window.txt" 2>/dev/null &
  pid=$!
  "$xprobe" wait Form1 20 >/dev/null || fail "$setup: Form1 did not show"
  for _ in $(seq 100); do
    [ "$(cut -f1 "$work/window.txt" | sort -u | wc -l)" -ge 6 ] && break
    sleep 0.1
  done
  "$xprobe" close Form1 >/dev/null
  wait "$pid" || fail "$setup: the window ended with $?"
  pid=
  report "$setup" --report --json --locale ja_JP.UTF-8
  [ "$status" = "$(gate "$setup")" ] || fail "$setup: exit $status: $(cat "$work/err")"
  python3 - "$work/window.txt" "$work/out" "$setup" <<'EOF' || exit 1
import json, sys
window = {}
for line in open(sys.argv[1], encoding="utf-8"):
    caption, report = line.rstrip("\n").split("\t")
    window[caption] = report.replace("\\n", "\n")  # the last report of each caption counts
document = json.load(open(sys.argv[2], encoding="utf-8"))
buttons = document["locales"][0]["buttons"]
if len(buttons) != 6 or len(window) != 6:
    sys.exit(f"FAIL {sys.argv[3]}: {len(buttons)} buttons reported, {len(window)} in the window")
for b in buttons:
    if window.get(b["caption"]) != "\n".join(b["lines"]):
        sys.exit(f"FAIL {sys.argv[3]}: {b['name']}:\n--- window:\n{window.get(b['caption'])}\n--- report:\n" + "\n".join(b["lines"]))
EOF
  echo "$setup: the report equals the window's"
done

# 2. Every locale in one JSON document, each with its code page; all characters have a font.
report plain --report --json --locale all
[ "$status" = 0 ] || fail "--locale all: exit $status: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "--locale all wrote to standard error: $(cat "$work/err")"
python3 - "$work/out" <<'EOF' || exit 1
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
pages = [(l["locale"], l["code_page"]) for l in d["locales"]]
expected = [("en_US.UTF-8", 1252), ("ja_JP.UTF-8", 932), ("ko_KR.UTF-8", 949), ("zh_CN.UTF-8", 936),
            ("zh_SG.UTF-8", 936), ("zh_TW.UTF-8", 950), ("zh_HK.UTF-8", 950), ("zh_MO.UTF-8", 950)]
if pages != expected: sys.exit(f"FAIL: code pages {pages}")
if d["program"] != "captiontest" or d["window_system"] != "none" or d["missing_characters"]:
    sys.exit(f"FAIL: {d['program']} {d['window_system']} {d['missing_characters']}")
if any(len(l["buttons"]) != 6 or any(b["missing"] for b in l["buttons"]) for l in d["locales"]):
    sys.exit("FAIL: not six complete buttons per locale")
EOF
echo "--locale all: eight locales, each with its code page"

# 2b. On every font setup, each locale's part of --locale all is that locale's report made by a
# process started under it alone, whatever the caller's locale: fontconfig adds the language of
# its process's locale to every query, so a caller's language that leaked into another locale's
# part would change what other programs draw there (under zh_CN, Noto Sans CJK SC for everyone).
callers=("LANG=en_US.UTF-8" "LANG=ja_JP.UTF-8" "LANG=ko_KR.UTF-8" "LANG=zh_CN.UTF-8" "LANG=zh_TW.UTF-8"
         "LANG=en_US.UTF-8 LC_ALL=zh_CN.UTF-8 LANGUAGE=ja" "LANG=en_US.UTF-8 LC_CTYPE=ko_KR.UTF-8 FC_LANG=zh-tw")
for conf in "$fonts"/*.conf; do
  setup=$(basename "$conf" .conf)
  for locale in en_US.UTF-8 ja_JP.UTF-8 ko_KR.UTF-8 zh_CN.UTF-8 zh_SG.UTF-8 zh_TW.UTF-8 zh_HK.UTF-8 zh_MO.UTF-8; do
    report "$setup" --report --json --locale "$locale"
    cp "$work/out" "$work/alone-$locale.json"
  done
  for caller in "${callers[@]}"; do
    read -r -a assignments <<<"$caller"
    (export "${assignments[@]}" && report "$setup" --report --json --locale all)
    python3 - "$setup, under $caller" "$work/out" "$work"/alone-*.json <<'EOF' || exit 1
import json, sys
load = lambda path: json.load(open(path, encoding="utf-8"))["locales"]
together = load(sys.argv[2])
alone = {l["locale"]: l for path in sys.argv[3:] for l in load(path)}
if len(together) != 8 or len(alone) != 8:
    sys.exit(f"FAIL {sys.argv[1]}: {len(together)} locales together, {len(alone)} alone")
for t in together:
    a = alone[t["locale"]]
    if t != a:
        sys.exit(f"FAIL {sys.argv[1]}: {a['locale']} under --locale all differs from its report alone:\n"
                 f"{json.dumps(t, ensure_ascii=False, indent=1)}\n---\n{json.dumps(a, ensure_ascii=False, indent=1)}")
EOF
  done
done
echo "--locale all: each locale as its report alone, on $(ls "$fonts"/*.conf | wc -l) font setups, under ${#callers[@]} callers' locales"

# 3. Without CJK fonts a CI job fails, and is told which characters have none.
report latin --report --locale ja_JP.UTF-8
[ "$status" = 1 ] || fail "Latin-only fonts: exit $status, expected 1"
grep -q '^    no installed font has 9 characters: 한 글 漢 字 あ ず ま ん が (U+D55C' "$work/out" ||
  fail "Latin-only fonts: the nine characters are not listed: $(cat "$work/out")"
grep -q '^window system: none, scale 1$' "$work/out" || fail "no 'window system: none' line"
echo "Latin-only fonts: exit 1"

# 3a. The JSON's summary, which a CI job reads without walking the report: on the Latin setup the
# nine characters with no font, on the take-over the ideographs other programs draw in Chinese
# forms (the kana and Hangul look the same there), and on the plain one nothing; each with the
# status the command exits with.
# Under zh_MO the take-over leaves Noto Sans CJK JP for the ideographs, whose own rules give Macau
# Chinese text Hong Kong's forms, as Pango draws them: nothing in other forms.
for case in "latin|ja_JP.UTF-8|漢字あずまんが한글|" "takeover|ja_JP.UTF-8||漢字" "takeover|ko_KR.UTF-8||漢字" \
            "takeover|zh_MO.UTF-8||" "plain|all||"; do
  IFS='|' read -r setup locale missing other <<<"$case"
  report "$setup" --report --json --locale "$locale"
  python3 - "$work/out" "$status" "$missing" "$other" <<'EOF' || fail "$setup $locale: the summary"
import json, sys
summary = json.load(open(sys.argv[1]))["summary"]
want = {"missing": list(sys.argv[3]), "other_forms": list(sys.argv[4]), "exit_status": int(sys.argv[2])}
if summary != want or int(sys.argv[2]) != (1 if want["missing"] or want["other_forms"] else 0):
    sys.exit(f"FAIL: summary {summary}, exit {sys.argv[2]}, expected {want}")
EOF
done
echo "the JSON's summary"

# 3a'. A judgement no installed font could tell is said to be a guess by script: with WenQuanYi
# Zen Hei alone, no collection has faces of both Chinese and Japanese; on the take-over, Noto
# CJK's regional faces tell.
for case in "chinese|True" "takeover|False"; do
  IFS='|' read -r setup guessed <<<"$case"
  report "$setup" --report --json --locale ja_JP.UTF-8
  python3 - "$work/out" "$guessed" <<'EOF' || fail "$setup: forms by script"
import json, sys
locale = json.load(open(sys.argv[1]))["locales"][0]
flagged = [c for c in locale["desktop"] if c["other_forms"]] + \
          [r for g in locale["runs"] for r in g["runs"] if r["other_forms"]]
said = any("judged by script" in line for c in locale["desktop"] for line in c["lines"])
if not flagged or {f["forms_by_script"] for f in flagged} != {sys.argv[2] == "True"} or said != (sys.argv[2] == "True"):
    sys.exit(f"FAIL: {[(f.get('family'), f['forms_by_script']) for f in flagged]}, said {said}")
EOF
done
echo "a judgement by script alone is said to be one"

# 3b. What other programs draw each language in, under the system's rules alone: WenQuanYi Zen
# Hei's rules put it first for Japanese and Korean, even where the window's own rules draw with
# the Japanese faces installed (IPAPGothic); AR PL UMing's put its Simplified Chinese face first
# for Traditional Chinese, which draws the sample's 漢字 with the Traditional face's own glyphs,
# and is named, not flagged; so is Noto Sans CJK JP for Macau Chinese, whose own rules give that
# text Hong Kong's forms. A family's styles and widths are made for its language (WenQuanYi
# Micro Hei Mono, Noto Sans Mono CJK TC, AR PL UMing TW MBE), and every face made for the
# language is listed, HanaMinB too, though it has none of the sample's characters. Each line as
# the report says it, after the buttons.
while IFS='|' read -r setup locale line; do
  report "$setup" --report --locale "$locale"
  # Exit 1 exactly where the report flags a choice or a run in another language's forms.
  flagged=0
  grep -q '^    forms: \|^    “.*” is .* text drawn in .*, a .* face: ' "$work/out" && flagged=1
  [ "$status" = "$flagged" ] || fail "$setup $locale: exit $status, flagged $flagged: $(cat "$work/err")"
  grep -qxF "    $line" "$work/out" || fail "$setup $locale: no line '$line':"$'\n'"$(cat "$work/out")"
done <<'EOF'
chinese|ja_JP.UTF-8|Japanese sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; no installed face is made for Japanese
chinese|ko_KR.UTF-8|Korean sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; no installed face is made for Korean
other-cjk|ja_JP.UTF-8|Japanese sans-serif text in other programs is drawn in WenQuanYi Zen Hei, a Chinese face; installed Japanese faces: IPAGothic, IPAPGothic
other-cjk|ja_JP.UTF-8|IPAPGothic Regular (Japanese): 7 glyphs: 漢 字 あ ず ま ん が
local-names|zh_TW.UTF-8|Traditional Chinese sans-serif: AR PL UMing CN Light (Simplified Chinese)
family-styles|zh_CN.UTF-8|Simplified Chinese monospace: WenQuanYi Micro Hei Mono Regular (Simplified Chinese)
family-styles|ja_JP.UTF-8|Japanese monospace text in other programs is drawn in WenQuanYi Micro Hei Mono, a Simplified Chinese face; installed Japanese faces: HanaMinA, HanaMinB
family-styles|zh_TW.UTF-8|Traditional Chinese serif: AR PL UKai CN Book (Simplified Chinese)
plain|zh_MO.UTF-8|Macau Chinese sans-serif: Noto Sans CJK JP Regular (Japanese)
plain|ja_JP.UTF-8|Japanese sans-serif: Noto Sans CJK JP Regular (Japanese)
plain|en_US.UTF-8|English sans-serif: DejaVu Sans Book
EOF
report plain --report --locale ja_JP.UTF-8
[ "$(sed -n '/^TntButton5: /,$p' "$work/out" | grep -c '^other programs (the system.s font rules alone):$')" = 1 ] ||
  fail "the desktop's section does not follow the buttons: $(cat "$work/out")"
echo "the desktop's choices"

# 3c. What put another language's face first. The packages as dpkg would say, from a database of
# the test's own that lists the unpacked files as installed; the user's configuration in a
# temporary home. On the takeover setup, WenQuanYi Zen Hei's 64-wqy-zenhei.conf and fontconfig's
# 65-nonlatin.conf together, for Japanese and Korean alike; fc-match, on a copy of the rules
# without those two files, answers a face of the language again, and without either alone still
# WenQuanYi Zen Hei. That setup reads nothing of the user's, so no rule of the fix would reach
# other programs: the last line says so, and where to see why.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config DPKG_ADMINDIR=$work/dpkg
mkdir -p "$XDG_CONFIG_HOME/fontconfig" "$DPKG_ADMINDIR/info" "$DPKG_ADMINDIR/updates"
debs=$(sed -n 's|^ *<dir>\(.*\)/fonts-dejavu-core/usr/share/fonts</dir>$|\1|p' "$fonts/takeover.conf")
for package in fontconfig-config fonts-noto-cjk fonts-wqy-zenhei; do
  printf 'Package: %s\nStatus: install ok installed\nVersion: 1\nArchitecture: all\nMaintainer: none\nDescription: none\n\n' \
    "$package" >>"$DPKG_ADMINDIR/status"
  (cd "$debs/$package" && find . -mindepth 1 | sed "s|^\.|$debs/$package|") >"$DPKG_ADMINDIR/info/$package.list"
done
dpkg-query -S "$debs/fonts-wqy-zenhei/usr/share/fonts" >/dev/null || fail "the test's dpkg database does not answer"
for locale in ja_JP.UTF-8 ko_KR.UTF-8; do
  name=$([ "${locale%%_*}" = ja ] && echo Japanese || echo Korean)
  report takeover --report --locale "$locale"
  [ "$status" = 1 ] || fail "takeover $locale: exit $status, not 1 for the ideographs in Chinese forms: $(cat "$work/err")"
  for line in "WenQuanYi Zen Hei comes from the package fonts-wqy-zenhei" \
              "$fonts/takeover.d/64-wqy-zenhei.conf (package fonts-wqy-zenhei) and $fonts/takeover.d/65-nonlatin.conf (package fontconfig-config) together put WenQuanYi Zen Hei first" \
              "captiontest --fix-fonts cannot mend it: other programs would not read its rule; captiontest --fix-fonts --dry-run says why"; do
    [ "$(sed -n "/^    $name sans-serif: /,/^    $name serif: /p" "$work/out" | grep -cxF "    $line")" = 1 ] ||
      fail "takeover $locale: no line '$line' on sans-serif:"$'\n'"$(cat "$work/out")"
  done
  report takeover --report --json --locale "$locale"
  python3 - "$work/out" "$fonts/takeover.d" <<'EOF' || exit 1
import json, sys
cause = json.load(open(sys.argv[1], encoding="utf-8"))["locales"][0]["desktop"][0]["cause"]
files = [(f["file"], f["package"], f["user"]) for f in cause["files"]]
expected = [(sys.argv[2] + "/64-wqy-zenhei.conf", "fonts-wqy-zenhei", False),
            (sys.argv[2] + "/65-nonlatin.conf", "fontconfig-config", False)]
if cause["face_package"] != "fonts-wqy-zenhei" or not cause["face_file"].endswith("/wqy-zenhei.ttc") or files != expected:
    sys.exit(f"FAIL: the JSON's cause: {cause}")
EOF
  face=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["locales"][0]["desktop"][0]["cause"]["face_file"])' "$work/out")
  # dpkg's own tool gives the same owners, of the face's file and of the rules' files.
  for owned in "$face|fonts-wqy-zenhei" "$(realpath "$fonts/takeover.d/65-nonlatin.conf")|fontconfig-config"; do
    [ "$(dpkg-query -S "${owned%|*}" | cut -d: -f1)" = "${owned#*|}" ] || fail "dpkg-query -S ${owned%|*} is not ${owned#*|}"
  done
done
rules=$work/without
sed "s|$fonts/takeover.d|$rules.d|" "$fonts/takeover.conf" >"$rules.conf"
for left_out in "64-wqy-zenhei.conf 65-nonlatin.conf|ja|Noto Sans CJK JP" "64-wqy-zenhei.conf 65-nonlatin.conf|ko|Noto Sans CJK KR" \
                "64-wqy-zenhei.conf|ja|WenQuanYi Zen Hei" "65-nonlatin.conf|ja|WenQuanYi Zen Hei"; do
  IFS='|' read -r files language expected <<<"$left_out"
  rm -rf "$rules.d" && mkdir "$rules.d" && cp -P "$fonts/takeover.d"/* "$rules.d/"
  for file in $files; do rm "$rules.d/$file"; done
  answer=$(FONTCONFIG_FILE=$rules.conf fc-match -f '%{family[0]}' "sans-serif:lang=$language")
  [ "$answer" = "$expected" ] || fail "fc-match without $files: $language gets $answer, not $expected"
done

# A rule of the user's own that prefers a Japanese face for Simplified Chinese is named as the
# user's, alone, and no command is offered to override it. (On the plain setup no face would do:
# each of Noto CJK's draws every region's forms for its text.)
cat >"$work/with-user.conf" <<EOF
<?xml version="1.0"?>
<fontconfig>
  <include>$fonts/other-cjk.conf</include>
  <include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>
</fontconfig>
EOF
cat >"$XDG_CONFIG_HOME/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<fontconfig>
  <match>
    <test name="lang" compare="contains"><string>zh-cn</string></test>
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>IPAGothic</string></edit>
  </match>
</fontconfig>
EOF
status=0
env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$work/with-user.conf" LANG=zh_CN.UTF-8 "$program" --report \
  >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 1 ] || fail "a user's rule: exit $status, not 1 for the ideographs in Japanese forms: $(cat "$work/err")"
for line in "Simplified Chinese sans-serif: IPAGothic Regular (Japanese)" \
            "$XDG_CONFIG_HOME/fontconfig/fonts.conf (your own rule) puts IPAGothic first" \
            "that is your own rule: change or remove it there; captiontest --fix-fonts leaves it as it is"; do
  grep -qxF "    $line" "$work/out" || fail "a user's rule: no line '$line':"$'\n'"$(cat "$work/out")"
done
! grep -q "run: captiontest --fix-fonts" "$work/out" || fail "a user's rule: the fix is offered over it"
unset HOME XDG_CONFIG_HOME DPKG_ADMINDIR
echo "what put another language's face first"

# 4. Usage errors: exit 2, one line on standard error naming the argument, nothing on standard
# output.
for arguments in "--report --bogus|'--bogus'" "--report --locale ja_JP;touch|'ja_JP;touch'" \
                 "--report --locale|'--locale'" "--report stray|'stray'"; do
  read -r -a args <<<"${arguments%|*}"
  report plain "${args[@]}"
  [ "$status" = 2 ] || fail "${arguments%|*}: exit $status, expected 2"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -qF -- "${arguments#*|}" "$work/err" && grep -q -- "--help" "$work/err" ||
    fail "${arguments%|*}: standard error is not one line naming ${arguments#*|}: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "${arguments%|*}: wrote to standard output"
done
echo "usage errors: exit 2"

# 5. A window that cannot be built has no report: a failure, said on standard error, never an
# empty report with exit 0; under several locales too.
for locales in "" "--locale all"; do
  REPORTER=$badform report plain --report $locales
  [ "$status" = 2 ] || fail "a broken description ${locales:+($locales) }gave exit $status, expected 2"
  grep -q "^$(basename "$badform"): Form1\." "$work/err" || fail "no message naming the failure: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "a broken description printed a report: $(cat "$work/out")"
done
echo "a broken description: exit 2"

# 6. --help and --version as GNU programs have them.
report plain --help
[ "$status" = 0 ] && head -1 "$work/out" | grep -q '^Usage: captiontest' || fail "--help"
report plain --version
[ "$status" = 0 ] && head -1 "$work/out" | grep -qE '^captiontest [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"
# Output that cannot be written (a full disk) is a failure with one line saying so, as GNU
# programs have it, for every job that prints.
for arguments in "--report" "--report --json" "--report --compare $(dirname "${BASH_SOURCE[0]}")/data/report-format1.json" "--help" "--version"; do
  status=0
  # shellcheck disable=SC2086  # the arguments are words
  env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$fonts/plain.conf" "$program" $arguments >/dev/full 2>"$work/err" || status=$?
  [ "$status" = 2 ] && [ "$(cat "$work/err")" = "captiontest: write error on standard output: No space left on device" ] ||
    fail "$arguments >/dev/full: exit $status: $(cat "$work/err")"
done
status=0
env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$fonts/plain.conf" "$program" --picture - >/dev/full 2>"$work/err" || status=$?
[ "$status" = 2 ] && [ "$(cat "$work/err")" = "captiontest: cannot write the picture to standard output: No space left on device" ] ||
  fail "--picture - >/dev/full: exit $status: $(cat "$work/err")"
echo "--help and --version"

# 7. Before and after a font package: a report made on the plain setup, compared on the
# Chinese-only one (WenQuanYi Zen Hei with its rules), differs and says where characters went;
# compared on the same setup, from a file or from standard input, nothing differs.
report plain --report --json --locale all
cp "$work/out" "$work/before.json"
report chinese --report --compare "$work/before.json"
[ "$status" = 1 ] || fail "--compare on other fonts: exit $status, expected 1: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "--compare wrote to standard error: $(cat "$work/err")"
grep -qx '    TntButton3: TTntButton - 한글 English 漢字 あずまんが  (MS UI Gothic)' "$work/out" &&
  grep -qx '        stand-in for MS UI Gothic: Noto Sans CJK JP → WenQuanYi Zen Hei' "$work/out" &&
  grep -qx '        한 글 漢 字 あ ず ま ん が: Noto Sans CJK JP → WenQuanYi Zen Hei' "$work/out" ||
  fail "--compare does not say what moved to WenQuanYi Zen Hei: $(cat "$work/out")"
# ... and that other programs now draw Japanese and Korean in it.
for language in Japanese:JP Korean:KR; do
  grep -qx "    other programs, ${language%:*} sans-serif: Noto Sans CJK ${language#*:} Regular → WenQuanYi Zen Hei Regular, made for Chinese: 漢 字 in Chinese forms" "$work/out" ||
    fail "--compare does not say other programs draw ${language%:*} in WenQuanYi Zen Hei: $(cat "$work/out")"
done
# ... and which runs of the sample a Pango program draws in it now (the first locale's, en_US).
grep -qx '    other programs, sans-serif: “한글”: Noto Sans CJK KR Regular → WenQuanYi Zen Hei Regular' "$work/out" &&
  grep -qx '    other programs, sans-serif: “漢字 あずまんが”: Noto Sans CJK JP Regular → WenQuanYi Zen Hei Regular' "$work/out" &&
  grep -qx '    other programs, monospace: “한글”: Noto Sans Mono CJK KR Regular → WenQuanYi Zen Hei Mono Regular' "$work/out" ||
  fail "--compare does not name the runs that moved to WenQuanYi Zen Hei: $(cat "$work/out")"
report chinese --report --json --compare "$work/before.json"
[ "$status" = 1 ] || fail "--compare --json: exit $status, expected 1"
python3 - "$work/out" <<'EOF' || exit 1
import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
if not d["differ"] or d["context"] or len(d["locales"]) != 8:
    sys.exit(f"FAIL: --compare --json: differ {d['differ']}, context {d['context']}, {len(d['locales'])} locales")
moved = {(m["from"]["family"], m["to"]["family"]) for l in d["locales"] for b in l["buttons"] for m in b["moved"]}
if ("Noto Sans CJK KR", "WenQuanYi Zen Hei") not in moved:
    sys.exit(f"FAIL: --compare --json: moved {moved}")
runs = {(l["locale"], r["generic"], r["text"], r["from"]["family"], r["to"]["family"])
        for l in d["locales"] for r in l["runs_moved"]}
if ("ko_KR.UTF-8", "serif", "漢字", "Noto Serif CJK KR", "WenQuanYi Zen Hei") not in runs:
    sys.exit(f"FAIL: --compare --json: runs moved {runs}")
EOF
report plain --report --compare "$work/before.json"
[ "$status" = 0 ] || fail "--compare on the same fonts: exit $status, expected 0: $(cat "$work/out" "$work/err")"
[ "$(cat "$work/out")" = "no differences; locales compared: en_US.UTF-8, ja_JP.UTF-8, ko_KR.UTF-8, zh_CN.UTF-8, zh_SG.UTF-8, zh_TW.UTF-8, zh_HK.UTF-8, zh_MO.UTF-8" ] ||
  fail "--compare on the same fonts: $(cat "$work/out")"
report plain --report --compare - <"$work/before.json"
[ "$status" = 0 ] || fail "--compare - on the same fonts: exit $status, expected 0"
# A baseline made under en_US, compared under other locales with nothing changed: the locales are
# the baseline's, each made again as under it alone, so the caller's language changes nothing.
for setup in plain takeover; do
  LANG=en_US.UTF-8 report "$setup" --report --json --locale all
  cp "$work/out" "$work/en.json"
  for caller in zh_CN.UTF-8 ja_JP.UTF-8; do
    LANG=$caller report "$setup" --report --compare "$work/en.json"
    [ "$status" = 0 ] && [ "$(cat "$work/out")" = "no differences; locales compared: en_US.UTF-8, ja_JP.UTF-8, ko_KR.UTF-8, zh_CN.UTF-8, zh_SG.UTF-8, zh_TW.UTF-8, zh_HK.UTF-8, zh_MO.UTF-8" ] ||
      fail "--compare under $caller of a baseline made under en_US on $setup: exit $status: $(cat "$work/out" "$work/err")"
  done
done
# A report made with no locale set is made again with none set, whatever the locale now.
LANG= report latin --report --json
cp "$work/out" "$work/none.json"
grep -q '"locale": null' "$work/none.json" || fail "no locale set, yet the report names one"
LANG=ja_JP.UTF-8 report latin --report --compare "$work/none.json"
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "no differences; locales compared: not set" ] ||
  fail "--compare with no locale set: exit $status: $(cat "$work/out" "$work/err")"
LANG= report plain --report --compare "$work/none.json"
[ "$status" = 1 ] && grep -qx '        newly found: 한 글 漢 字 あ ず ま ん が' "$work/out" ||
  fail "--compare of the Latin-only report on the plain setup: exit $status: $(cat "$work/out" "$work/err")"
echo "--compare: exit 1 on other fonts, 0 on the same"

# A baseline kept from 1.1.0 (format version 1, made on the plain setup under ja_JP) is read and
# compared under its locale: on fonts of another release the reports may differ (exit 1), but
# the file is never refused.
report plain --report --compare "$(dirname "${BASH_SOURCE[0]}")/data/report-format1.json"
{ [ "$status" = 0 ] || [ "$status" = 1 ]; } && [ ! -s "$work/err" ] &&
  grep -qx -e 'no differences; locales compared: ja_JP.UTF-8' -e 'locale ja_JP.UTF-8:' "$work/out" ||
  fail "--compare of a report of 1.1.0: exit $status: $(cat "$work/out" "$work/err")"
echo "--compare: a report of format version 1 compares"

# 8. A file that is not a report: exit 2, one line on standard error naming the file and what is
# wrong, nothing on standard output.
printf 'captiontest 1.1.0\n' >"$work/text.json"
head -c 3000 "$work/before.json" >"$work/truncated.json"
sed 's/"format_version": 2,/"format_version": 3,/' "$work/before.json" >"$work/later.json"
for case in "$work/none-such.json|$work/none-such.json: cannot open: No such file or directory" \
            "$work|$work: cannot open: Is a directory" \
            "$work/text.json|$work/text.json: not JSON: illegal value at byte 1" \
            "$work/truncated.json|$work/truncated.json: not JSON: " \
            "$work/later.json|$work/later.json: format_version 3 is not one this program reads (it reads 1 to 2)" \
            "-|standard input: not JSON: illegal value at byte 1"; do
  file=${case%%|*}
  report plain --report --compare "$file" <"$work/text.json"
  [ "$status" = 2 ] || fail "--compare $file: exit $status, expected 2"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -qF -- "captiontest: ${case#*|}" "$work/err" ||
    fail "--compare $file: standard error is not the one line '${case#*|}': $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "--compare $file: wrote to standard output"
done
echo "files that are not a report: exit 2"
