#!/usr/bin/env bash
# captiontest --report and --picture with the user's own text (--text, --text-file): the six
# buttons carry it, the standard one's through the locale's code page as Python's codecs convert
# it; what the report says draws it holds by fontconfig's own charsets; other programs' choice is
# made for its characters; a text that is not one is refused in one line naming the place; and
# --compare of a report made with a text makes its new report with that text.
#
#   text_command_test.sh CAPTIONTEST FONT_SETUPS_DIR LOCALES_DIR
# (pango-view reads the locales of "all" from LOCALES_DIR, the build's own.)
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require fc-list python3 pango-view
program=$1 fonts=$2 locales=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

unset LC_ALL LC_CTYPE LANGUAGE FC_LANG QT_QPA_PLATFORM PF_PRINT_FONT_REPORTS DISPLAY WAYLAND_DISPLAY
export LC_MESSAGES=C  # the messages in English whatever the locale
export XDG_RUNTIME_DIR=$work/runtime NO_AT_BRIDGE=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

# report SETUP [ARGUMENT...]: the program on a font setup; sets $status.
report() {
  local setup=$1
  shift
  status=0
  FONTCONFIG_FILE="$fonts/$setup.conf" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# 1. Texts of many scripts, each under a locale of its code page. Every Unicode button shows the
# text exactly and the standard one its conversion, judged by Python's codecs ('?' for what the
# code page lacks), with as many characters it could not hold. Each face the report names has
# in its font the characters it is said to draw, and no installed font has those said to be
# missing (but ASCII and format characters Qt shapes with a run of such a script), each named as
# Python's own Unicode data names it: fontconfig and Python answer apart from the Qt shaping the
# report is made of.
while IFS='|' read -r locale page text; do
  report plain --report --json --locale "$locale" --text "$text"
  [ "$status" = 0 ] || [ "$status" = 1 ] || fail "$text: exit $status: $(cat "$work/err")"
  FONTCONFIG_FILE="$fonts/plain.conf" python3 - "$work/out" "$page" "$text" "$status" <<'EOF' || exit 1
import json, subprocess, sys, unicodedata
report, page, text, status = json.load(open(sys.argv[1], encoding="utf-8")), sys.argv[2], sys.argv[3], int(sys.argv[4])
def fail(why): sys.exit(f"FAIL {text}: {why}")
if report.get("text") != text: fail(f"the report's text is {report.get('text')!r}")
locale = report["locales"][0]
if locale["code_page"] != int(page): fail(f"code page {locale['code_page']}, expected {page}")
buttons = locale["buttons"]
fonts = ["Tahoma", "Arial", "MS UI Gothic", "MS Sans Serif"]
for button, font in zip(buttons[1:5], fonts):
    if button["caption"] != f"TTntButton - {text}  ({font})": fail(f"{button['name']}: {button['caption']!r}")
if not buttons[5]["caption"].startswith(f"TTntButton - {text}  ("): fail(f"TntButton5: {buttons[5]['caption']!r}")
narrow = text.encode("cp" + page, errors="replace")
if buttons[0]["caption"] != "TButton - " + narrow.decode("cp" + page) + "  (Tahoma)":
    fail(f"Button1: {buttons[0]['caption']!r}, cp{page} gives {narrow.decode('cp' + page)!r}")
if buttons[0]["code_page"]["unheld"] != narrow.count(b"?"):  # a '?' of the text's own counts too
    fail(f"Button1: {buttons[0]['code_page']['unheld']} unheld, cp{page} lacks {narrow.count(b'?')}")
def fonts_with(pattern):
    return subprocess.run(["fc-list", pattern, "family"], capture_output=True, text=True, check=True).stdout.strip()
missing = set()
for button in buttons:
    for face in button["faces"]:
        if face["characters"]:
            charset = " ".join(f"{ord(c):x}" for c in face["characters"])
            if not fonts_with(f":family={face['family']}:style={face['style']}:charset={charset}"):
                fail(f"{button['name']}: {face['family']} {face['style']} lacks some of {face['characters']}")
    named = {c["code_point"]: c["name"] for g in button.get("missing_by_script", []) for c in g["characters"]}
    for c in button["missing"]:
        missing.add(c)
        # ASCII and format characters (a space, a parenthesis, U+200D) in a run of a script no
        # font has are drawn as that run is, with the missing glyph: the report lists them with
        # it, though fonts have them.
        if (ord(c) >= 0x80 and unicodedata.category(c) != "Cf") and fonts_with(f":charset={ord(c):x}"):
            fail(f"{button['name']}: {c} is said to be missing, yet a font has it")
        if named.get(f"U+{ord(c):04X}") != unicodedata.name(c, named.get(f"U+{ord(c):04X}")):
            fail(f"{button['name']}: {c} is named {named.get(f'U+{ord(c):04X}')!r}, not {unicodedata.name(c)!r}")
if (status == 1) != bool(missing): fail(f"exit {status} with missing {sorted(missing)}")
EOF
done <<'EOF'
th_TH.UTF-8|874|ภาษาไทย สวัสดี
ar_SA.UTF-8|1256|مرحبا بالعالم
he_IL.UTF-8|1255|שלום עולם
hi_IN.UTF-8|1252|नमस्ते दुनिया
sr_RS.UTF-8|1251|Српски језик
ru_RU.UTF-8|1251|Русский текст, ёж
vi_VN.UTF-8|1258|Tiếng Việt có dấu
el_GR.UTF-8|1253|Ελληνικά γράμματα
en_US.UTF-8|1252|😀 👨‍👩‍👧 ok
en_US.UTF-8|1252|a᪰b 1⃣ marks no font has
ja_JP.UTF-8|932|直骨画写
zh_CN.UTF-8|936|直骨画写
ko_KR.UTF-8|949|漢字 あずまんが 한글 直骨 English
EOF
echo "texts of thirteen kinds and their locales: captions, code pages and faces as fontconfig and Python have them"

# 2. Other programs' choice is made for the text's characters: with no CJK font, the sample's
# Japanese has no face at all, a Latin text one.
for text in "" "Hello"; do
  report latin --report --json --locale ja_JP.UTF-8 ${text:+--text "$text"}
  family=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["locales"][0]["desktop"][0]["family"])' "$work/out")
  if [ -z "$text" ]; then [ "$family" = None ] || fail "the sample's Japanese on Latin fonts: $family"
  else [ "$family" = "DejaVu Sans" ] || fail "'$text' in Japanese on Latin fonts: $family"; fi
done
echo "other programs: the choice for the text's characters"

# 3. A text that is not one: exit 2, one line on standard error naming the place and the offset
# in the bytes as given, nothing on standard output, no picture left behind; through the
# argument, a file and standard input.
long=$(printf 'x%.0s' $(seq 257))
while IFS='|' read -r name bytes message; do
  text=$(printf "$bytes")
  for way in argument file stdin picture; do
    case $way in
      argument) report plain --report --text "$text"; place="--text" ;;
      file) printf "$bytes" >"$work/text.txt"; report plain --report --text-file "$work/text.txt"; place=$work/text.txt ;;
      stdin) printf "$bytes" >"$work/text.txt"; report plain --report --json --text-file - <"$work/text.txt"; place="standard input" ;;
      picture) report plain --picture "$work/out.png" --text "$text"; place="--text" ;;
    esac
    [ "$status" = 2 ] || fail "$name by $way: exit $status"
    [ "$(wc -l <"$work/err")" = 1 ] && grep -qxF -- "captiontest: $place: $message" "$work/err" ||
      fail "$name by $way: standard error is not 'captiontest: $place: $message': $(cat "$work/err")"
    [ ! -s "$work/out" ] && [ ! -e "$work/out.png" ] || fail "$name by $way: wrote something"
  done
done <<EOF
malformed|ab\\xffc|the text is not UTF-8: byte offset 2 (0xFF) begins no character
cut short|\\xe7\\x9b|the text is not UTF-8: byte offset 0 (0xE7) begins no character
a tab|a\\tb|the text must be one line without control characters: U+0009 at byte offset 1
a C1 control|\\xc3\\xa9\\xc2\\x85|the text must be one line without control characters: U+0085 at byte offset 2
empty||the text is empty
over the bound|$long|the text is longer than 256 characters: the next one begins at byte offset 256
EOF
report plain --report --text x --text-file -
[ "$status" = 2 ] && grep -qF -- "--text and --text-file do not go together" "$work/err" || fail "--text with --text-file: exit $status"
echo "texts that are not one: exit 2, one line naming the place"

# 4. --compare of a report made with a text makes its new report with that text: on the same
# fonts nothing differs (the sample would differ on every caption), and without CJK fonts the
# text's own ideographs are the ones newly missing.
report plain --report --json --locale ja_JP.UTF-8 --text "直骨画写"
cp "$work/out" "$work/before.json"
report plain --report --compare "$work/before.json"
[ "$status" = 0 ] && [ "$(cat "$work/out")" = "no differences; locales compared: ja_JP.UTF-8" ] ||
  fail "--compare of a text's report on the same fonts: exit $status: $(cat "$work/out" "$work/err")"
report latin --report --compare "$work/before.json"
[ "$status" = 1 ] && grep -qx '    TntButton3: TTntButton - 直骨画写  (MS UI Gothic)' "$work/out" &&
  grep -qx '        newly missing: 直 骨 画 写 (U+76F4 U+9AA8 U+753B U+5199)' "$work/out" ||
  fail "--compare of a text's report on Latin fonts: exit $status: $(cat "$work/out" "$work/err")"
echo "--compare: with the baseline's own text"

# 5. Texts whose characters make fewer glyphs than code points: Hangul of conjoining jamo, an
# emoji with a variation selector, a family joined by U+200D, a flag, a letter with a combining
# mark, Devanagari with its marks, Thai with its tone marks. Under every locale of "all", each
# face's counts agree with its characters (no negative, ASCII glyphs no more than glyphs, and
# fewer exactly when it draws characters outside ASCII), and with the glyphs Pango shapes the
# same caption into (an independent client of HarfBuzz): as many glyphs, as many of them of ASCII
# clusters, leaving out the clusters of characters the report says no font has and the glyphs
# Pango gives no visible form (joiners, variation selectors). Joiners and
# variation selectors are drawn as nothing, so never missing; --picture and --compare of the
# report's own JSON take the text too.
texts=($'\u1112\u1161\u11ab\u1100\u1173\u11af' '한글' '☃️' '👨‍👩‍👧' '🇯🇵' $'e\u0301t\u00e9' 'नमस्ते' 'กี่ น้ำ' $'a\u200cb')
for text in "${texts[@]}"; do
  report plain --report --json --locale all --text "$text"
  [ "$status" = 0 ] || [ "$status" = 1 ] || fail "'$text' under all locales: exit $status: $(cat "$work/err")"
  cp "$work/out" "$work/all.json"
  FONTCONFIG_FILE="$fonts/plain.conf" python3 - "$work/all.json" "$text" "$work" "$locales" <<'EOF' || exit 1
import json, os, subprocess, sys
report, text, work, locales = json.load(open(sys.argv[1], encoding="utf-8")), sys.argv[2], sys.argv[3], sys.argv[4]
def fail(why): sys.exit(f"FAIL {text!r}: {why}")
# Unicode's default-ignorable code points, those the texts here hold.
ignorable = {0x200C, 0x200D, 0xFE0F, 0x1160, 0x115F}
EMPTY, UNKNOWN = 0x0FFFFFFF, 0x10000000
def pango_counts(caption, family, locale, missing):
    out = f"{work}/layout.json"
    subprocess.run(["pango-view", "-q", f"--serialize-to={out}", f"--text={caption}", f"--font={family} 12"],
                   env=dict(os.environ, LANG=locale, LOCPATH=locales), check=True)
    utf8 = caption.encode()
    glyphs = ascii_glyphs = 0
    for line in json.load(open(out, encoding="utf-8"))["output"]["lines"]:
        for run in line["runs"]:
            starts = sorted({g["log-cluster"] for g in run["glyphs"]}) + [len(run["text"].encode())]
            base = run["offset"]
            for g in run["glyphs"]:
                if g["glyph"] == EMPTY or g["glyph"] & UNKNOWN: continue
                start = g["log-cluster"]
                end = starts[starts.index(start) + 1]
                cluster = utf8[base + start:base + end].decode()
                if any(c in missing for c in cluster): continue
                glyphs += 1
                visible = [c for c in cluster if ord(c) not in ignorable]
                ascii_glyphs += all(ord(c) < 0x80 for c in visible)
    return glyphs, ascii_glyphs
for locale in report["locales"]:
    for button in locale["buttons"]:
        where = f"{locale['locale']} {button['name']}"
        for c in button["missing"]:
            if ord(c) in ignorable: fail(f"{where}: U+{ord(c):04X} is said to be missing")
        for face in button["faces"]:
            g, a, chars = face["glyphs"], face["ascii_glyphs"], face["characters"]
            if not (0 <= a <= g) or (a < g) != bool(chars) or any(ord(c) in ignorable for c in chars):
                fail(f"{where}: {face['family']}: {g} glyphs, {a} ASCII, characters {chars}")
        if button["code_page"]: continue  # the narrow caption is the code page's, not the text
        primary = button["stand_in"] or button["font"]
        ours = (sum(f["glyphs"] for f in button["faces"]), sum(f["ascii_glyphs"] for f in button["faces"]))
        theirs = pango_counts(button["caption"], primary, locale["locale"], set(button["missing"]))
        # Qt draws the spaces and punctuation of a run of a script no font has with the missing
        # glyph, and the report lists them as missing; which of the caption's they are it does
        # not say, so then only the glyphs of the other characters are compared.
        if any(ord(c) < 0x80 for c in button["missing"]): ours, theirs = ours[0] - ours[1], theirs[0] - theirs[1]
        if ours != theirs: fail(f"{where}: {ours} glyphs (all, of ASCII); Pango shapes {theirs}")
EOF
  report plain --picture "$work/all.png" --locale all --text "$text"
  [ "$status" = 0 ] || [ "$status" = 1 ] || fail "'$text': --picture under all locales: exit $status: $(cat "$work/err")"
  report plain --report --compare "$work/all.json"
  [ "$status" = 0 ] || fail "'$text': --compare of its own report: exit $status: $(cat "$work/out" "$work/err")"
done
echo "texts of clusters: counts agree with the characters and with Pango's glyphs; picture and compare take them"

# 6. Joiners and variation selectors are never missing on any of the tests' font setups; a
# character no face has still is.
for conf in "$fonts"/*.conf; do
  setup=$(basename "$conf" .conf)
  report "$setup" --report --json --locale ja_JP.UTF-8 --text $'👨\u200d👩 ☃\ufe0f a\u200cb \U00013000'
  python3 - "$work/out" "$setup" <<'EOF' || exit 1
import json, sys
report, setup = json.load(open(sys.argv[1], encoding="utf-8")), sys.argv[2]
for button in report["locales"][0]["buttons"][1:]:  # the narrow one holds '?' for them
    said = {f"U+{ord(c):04X}" for c in button["missing"]}
    if said & {"U+200D", "U+FE0F", "U+200C"}: sys.exit(f"FAIL {setup}: {button['name']} says {sorted(said)} are missing")
    if "U+13000" not in said: sys.exit(f"FAIL {setup}: {button['name']} does not say U+13000 is missing: {sorted(said)}")
EOF
done
echo "joiners and variation selectors never missing on any font setup; a hieroglyph still is"

# 7. The largest report the bounds allow (as many locales as a report may hold, a text of the
# most characters, each a run of its own: a letter, then a hieroglyph no face has) is read back
# by --compare.
most=$(python3 -c 'print("".join("a" + chr(0x13000 + i) for i in range(128)))')
locales=()
# Each is made once however often it is given: 32 names, each of a language of --locale all.
for base in en_US ja_JP ko_KR zh_CN zh_SG zh_TW zh_HK zh_MO; do
  for suffix in .UTF-8 "" .utf8 @test; do locales+=(--locale "$base$suffix"); done
done
report plain --report --json "${locales[@]}" --text "$most"
[ "$status" = 1 ] || fail "the largest report: exit $status: $(cat "$work/err")"
cp "$work/out" "$work/largest.json"
count=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["locales"]))' "$work/largest.json")
[ "$count" = 32 ] || fail "the largest report holds $count locales, not 32"
report plain --report --compare "$work/largest.json"
[ "$status" = 0 ] || fail "--compare of the largest report ($(wc -c <"$work/largest.json") bytes): exit $status: $(cat "$work/err")"
echo "the largest report, $(wc -c <"$work/largest.json") bytes, read back by --compare"

# 8. A reason every locale's process gives alike is said once: a copy of the program without its
# Pango module fails under each locale of "all" for the same reason.
mkdir -p "$work/copy/bin"
cp "$program" "$work/copy/bin/"
status=0
FONTCONFIG_FILE="$fonts/plain.conf" "$work/copy/bin/$(basename "$program")" --report --locale all >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q 'captiontest-pango' "$work/err" ||
  fail "a reason of every locale: exit $status, standard error: $(cat "$work/err")"
echo "a reason every locale gives: said once"

# 9. Text from outside reaches the terminal escaped, or not at all: a baseline whose face and
# caption hold an escape sequence, a bell, NUL or a line break is refused in one line naming
# where, without them (no name of a report holds one); one whose names hold bidi overrides and
# isolates is compared, and what differs names them as \uNNNN.
report plain --report --json --locale ja_JP.UTF-8 --text "漢字"
cp "$work/out" "$work/clean.json"
for hostile in 'family|Evil\x1b[2J\x07|U+001B' 'caption|a\x00b|U+0000' 'caption|a\nlocale zz:|U+000A'; do
  IFS='|' read -r field value code <<<"$hostile"
  python3 - "$work/clean.json" "$work/hostile.json" "$field" "$value" <<'EOF'
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
button = report["locales"][0]["buttons"][1]
value = sys.argv[4].encode().decode("unicode_escape")
if sys.argv[3] == "family": button["faces"][0]["family"] = value
else: button["caption"] = value
json.dump(report, open(sys.argv[2], "w", encoding="utf-8"))
EOF
  report plain --report --compare "$work/hostile.json"
  where=$([ "$field" = family ] && echo 'locales\[0\]\.buttons\[1\]\.faces\[0\]\.family' || echo 'locales\[0\]\.buttons\[1\]\.caption')
  [ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q ": $where: a control character, $code\$" "$work/err" ||
    fail "a hostile baseline ($field $value): exit $status: $(cat "$work/err")"
  if LC_ALL=C grep -qaP '[\x00-\x09\x0b-\x1f\x7f]' "$work/out" "$work/err"; then fail "a hostile baseline: control bytes reach the terminal"; fi
done
python3 - "$work/clean.json" "$work/hostile.json" <<'EOF'
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
button = report["locales"][0]["buttons"][1]
button["faces"][0]["family"] = "Evil\u2066x"
button["caption"] = "a\u202ec"
json.dump(report, open(sys.argv[2], "w", encoding="utf-8"))
EOF
report plain --report --compare "$work/hostile.json"
[ "$status" = 1 ] || fail "a hostile baseline: exit $status: $(cat "$work/err")"
if LC_ALL=C grep -qaP '\xe2\x80\xae|\xe2\x81\xa6' "$work/out"; then fail "a hostile baseline: bidi controls reach the terminal"; fi
grep -qF 'Evil\u2066x' "$work/out" && grep -qF 'a\u202ec' "$work/out" || fail "a hostile baseline: not named escaped: $(cat "$work/out")"
report plain --report --compare "$work/evil"$'\e[31m\n'"none.json"
[ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -qF 'evil\x1b[31m\x0anone.json: cannot open' "$work/err" ||
  fail "a file name with an escape and a line break: exit $status: $(cat "$work/err")"
echo "what came from outside: refused, or escaped on the terminal"

# 10. Files named by bytes that are not UTF-8: --compare reads that file, --picture writes it under
# those bytes, never under U+FFFD.
report plain --report --json --text "漢字"
odd=$work/odd$'\xff'
cp "$work/out" "$odd.json"
report plain --report --compare "$odd.json"
[ "$status" = 0 ] || fail "--compare of a file named by bytes not UTF-8: exit $status: $(cat "$work/err")"
report plain --picture "$odd.png" --text "漢字"
[ "$status" = 0 ] && [ -s "$odd.png" ] && [ ! -e "$work/odd"$'\xef\xbf\xbd'.png ] || fail "--picture to a name not UTF-8: exit $status: $(ls "$work")"
echo "file names that are not UTF-8: read and written as given"

# 11. What no installed face covers, with the packages the system's software catalogue says would
# cover it (the tests' own, data/catalogue, a system's tree with a YAML and an XML file): the
# locale's language, and each other script of the text, a line each after the locale's other
# lines, and in the JSON; under each locale of "all" alike; --compare says what is no longer
# uncovered. Without a catalogue the report says nothing of packages. A damaged catalogue file is
# named in one line on standard error and left out; the report goes on, its exit status as ever.
catalogue=$(cd "$(dirname "${BASH_SOURCE[0]}")/data/catalogue" && pwd)
thai='สวัสดี ภาษาไทย'
covers=("Thai: no installed face; fonts-thai-tlwg would cover it"
        "Hangul script: no installed face; any of fonts-nanum, fonts-noto-cjk would cover it")
export PF_SYSTEM_ROOT=$work/no-catalogue
mkdir "$PF_SYSTEM_ROOT"
report latin --report --locale th_TH.UTF-8 --text "$thai 한글"
[ "$status" = 1 ] && ! grep -q "would cover" "$work/out" || fail "no catalogue: exit $status: $(tail -n 3 "$work/out")"
cp "$work/out" "$work/uncatalogued.txt"
export PF_SYSTEM_ROOT=$catalogue
report latin --report --locale th_TH.UTF-8 --text "$thai 한글"
[ "$status" = 1 ] && [ ! -s "$work/err" ] && [ "$(tail -n 2 "$work/out")" = "$(printf '%s\n' "${covers[@]}")" ] &&
  [ "$(head -n -2 "$work/out")" = "$(cat "$work/uncatalogued.txt")" ] ||
  fail "the tests' catalogue: exit $status: $(tail -n 3 "$work/out") $(cat "$work/err")"
report latin --report --json --locale th_TH.UTF-8 --text "$thai 한글"
cp "$work/out" "$work/before.json"
python3 - "$work/out" <<'PYTHON' || exit 1
import json, sys
uncovered = json.load(open(sys.argv[1], encoding="utf-8"))["locales"][0]["uncovered"]
if uncovered != [{"language": "th", "script": None, "packages": ["fonts-thai-tlwg"]},
                 {"language": None, "script": "Hangul", "packages": ["fonts-nanum", "fonts-noto-cjk"]}]:
    sys.exit(f"FAIL: the JSON's uncovered: {uncovered}")
PYTHON
report plain --report --locale all --text "$thai"
[ "$(grep -cxF "Thai script: no installed face; fonts-thai-tlwg would cover it" "$work/out")" = 8 ] &&
  ! grep -q "Hangul script" "$work/out" || fail "--locale all: $(grep "would cover" "$work/out")"
report plain --report --compare "$work/before.json"
[ "$status" = 1 ] && grep -qxF "    gone: ${covers[1]}" "$work/out" && ! grep -qF "gone: Thai" "$work/out" ||
  fail "--compare with Hangul faces: exit $status: $(grep -e gone -e new "$work/out")"
export PF_SYSTEM_ROOT=$work/damaged
cp -r "$catalogue" "$PF_SYSTEM_ROOT"
printf '\037\213\010\000 not what gzip writes' >"$PF_SYSTEM_ROOT/var/lib/swcatalog/yaml/broken.yml.gz"
report latin --report --locale th_TH.UTF-8 --text "$thai 한글"
[ "$status" = 1 ] && [ "$(tail -n 2 "$work/out")" = "$(printf '%s\n' "${covers[@]}")" ] && [ "$(wc -l <"$work/err")" = 1 ] &&
  grep -qE "^captiontest: $PF_SYSTEM_ROOT/var/lib/swcatalog/yaml/broken.yml.gz: left out of the software catalogue: damaged gzip data: " "$work/err" ||
  fail "a damaged catalogue file: exit $status: $(tail -n 2 "$work/out") $(cat "$work/err")"
unset PF_SYSTEM_ROOT
echo "what no installed face covers: the catalogue's packages for it, a damaged file named and left out"
