#!/usr/bin/env bash
# What the report says other programs draw, run by run, against a Pango program's own: for each
# locale, pango-view (an independent client) lays out the same text in each generic family under
# that locale and under C, and writes what it drew (--serialize-to); the report's runs and its
# runs "without_locale" must be the same, run for run, in text and face. pango-view reads the
# locales from the build's own (LOCPATH). And where fc-match (another client) answers the same
# question, it must agree too: the face a program is given for one character in a family and a
# language, under the locale, is the first that has it, which "FAMILY:lang=L:charset=C" asks.
#
#   report_runs_test.sh CAPTIONTEST FONT_SETUPS_DIR LOCALES_DIR
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require pango-view fc-list fc-match python3
program=$1 fonts=$2
export LOCPATH=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset LC_ALL LC_CTYPE LANGUAGE FC_LANG PANGO_LANGUAGE QT_QPA_PLATFORM
export LC_MESSAGES=C

# The texts: the sample, and the mixed text of Japanese, Korean and Chinese forms where the
# program takes a text of the user's.
texts=("")
if "$program" --help | grep -q -- '--text '; then
  texts+=("漢字 あずまんが 한글 English 直骨")
else
  echo "the mixed text skipped: this program takes no --text"
fi

for setup in plain chinese; do
  export FONTCONFIG_FILE=$fonts/$setup.conf
  # Every family's names and its English one, as pango-view names a face by its first name.
  fc-list -f '%{family}\t%{familylang}\n' >"$work/names"
  for text in "${texts[@]}"; do
    for locale in en_US ja_JP ko_KR zh_CN zh_TW C; do
      env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 "$program" --report --json --locale "$locale.UTF-8" \
        ${text:+--text "$text"} >"$work/report.json" || [ $? = 1 ]
      python3 - "$work" "$locale" "$setup" <<'EOF' || exit 1
import concurrent.futures, json, os, subprocess, sys, unicodedata
work, locale, setup = sys.argv[1:]
english = {}
for line in open(f"{work}/names", encoding="utf-8"):
    families, languages = (part.split(",") for part in line.rstrip("\n").split("\t"))
    name = families[languages.index("en")] if "en" in languages else families[0]
    for family in families: english[family] = name

# A font description names the family, then the face's style words and the size
# ("WenQuanYi Zen Hei Medium 12"): the family is its longest beginning that a family is named.
def family(description):
    words = description.split()
    for n in range(len(words), 0, -1):
        if " ".join(words[:n]) in english: return english[" ".join(words[:n])]
    return description

def drawn(text, generic, under):
    env = dict(os.environ, LANG=under)
    out = f"{work}/layout.json"
    subprocess.run(["pango-view", "-q", f"--serialize-to={out}", f"--text={text}", f"--font={generic} 12"],
                   env=env, check=True)
    layout = json.load(open(out, encoding="utf-8"))
    runs = sorted((r["offset"], r["text"], family(r["font"]["description"]))
                  for line in layout["output"]["lines"] for r in line["runs"])
    return [(text, family) for _, text, family in runs]

def ours(runs):
    return [(r["text"], r["family"]) for r in runs]

# Each character of each run against fc-match's face for it in the run's family and language:
# a character that picks its own face, that is. A Pango program keeps the face it has for a
# space, a control or a mark rather than choosing one for it, and a character no face has gets
# whatever face comes; fc-match answers another question for those.
# fc-match takes the language as fontconfig names it, by its territory only where that writes
# it otherwise (zh-tw, zh-cn): Pango's "ja-jp" is fontconfig's "ja", which its rules and its
# fonts' languages name. Its answers are kept for the setup's other locales and asked all at once.
def asks(generic, runs, under):
    for r in runs or []:
        for character in r["text"]:
            if unicodedata.category(character)[0] in "ZCM" or character in r["missing"]: continue
            language = r["language"] if r["language"].startswith("zh-") else r["language"].split("-")[0]
            yield r, character, f"{generic}:lang={language}:charset={ord(character):x}", under

kept = f"{work}/fc-match.{setup}.json"
answers = json.load(open(kept, encoding="utf-8")) if os.path.exists(kept) else {}
def answer(pattern, under):
    out = subprocess.run(["fc-match", "-f", "%{family[0]}\t%{style[0]}", pattern], env=dict(os.environ, LANG=under),
                         check=True, capture_output=True, text=True).stdout
    name, style = out.split("\t")
    return [english.get(name, name), style]

def ask_all(report):
    questions = {(pattern, under) for g in report["runs"] for runs, under in ((g["runs"], f"{locale}.UTF-8"), (g["without_locale"], "C.UTF-8"))
                 for _, _, pattern, under in asks(g["generic"], runs, under)}
    questions = [q for q in questions if f"{q[1]} {q[0]}" not in answers]
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for q, a in zip(questions, pool.map(lambda q: answer(*q), questions)): answers[f"{q[1]} {q[0]}"] = a
    json.dump(answers, open(kept, "w", encoding="utf-8"))

def check_faces(case, generic, runs, under):
    checked = 0
    for r, character, pattern, under in asks(generic, runs, under):
        face = tuple(answers[f"{under} {pattern}"])
        if face != (r["family"], r["style"]):
            sys.exit(f"FAIL {case}: {character!r} of the run {r['text']!r} ({r['language']}) in {r['family']} {r['style']}; "
                     f"fc-match {pattern!r} gives {face[0]} {face[1]}")
        checked += 1
    if checked == 0: sys.exit(f"FAIL {case}: no character to ask fc-match about")

report = json.load(open(f"{work}/report.json", encoding="utf-8"))["locales"][0]
ask_all(report)
text = "".join(r["text"] for r in report["runs"][0]["runs"])
for generic in report["runs"]:
    case = f"{setup}, {locale}, {generic['generic']}, {text!r}"
    expected = drawn(text, generic["generic"], f"{locale}.UTF-8")
    if ours(generic["runs"]) != expected:
        sys.exit(f"FAIL {case}: the report's runs\n  {ours(generic['runs'])}\npango-view's\n  {expected}")
    check_faces(case, generic["generic"], generic["runs"], f"{locale}.UTF-8")
    if locale == "C":
        if generic["without_locale"] is not None:
            sys.exit(f"FAIL {case}: runs without a locale under C, which is that itself")
        continue
    plain = drawn(text, generic["generic"], "C.UTF-8")
    if ours(generic["without_locale"]) != plain:
        sys.exit(f"FAIL {case}: the report's runs without a locale\n  {ours(generic['without_locale'])}\n"
                 f"pango-view's under C\n  {plain}")
    check_faces(case + " without a locale", generic["generic"], generic["without_locale"], "C.UTF-8")
EOF
    done
  done
done
echo "the report's runs agree with pango-view's, under each locale and under C, and their faces with fc-match's"
