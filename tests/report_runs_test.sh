#!/usr/bin/env bash
# What the report says other programs draw, run by run, against a Pango program's own: for each
# locale, pango-view (an independent client) lays out the same text in each generic family under
# that locale and under C, and writes what it drew (--serialize-to); the report's runs and its
# runs "without_locale" must be the same, run for run, in text and face. pango-view reads the
# locales from the build's own (LOCPATH).
#
#   report_runs_test.sh CAPTIONTEST FONT_SETUPS_DIR LOCALES_DIR
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require pango-view fc-list python3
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
import json, os, subprocess, sys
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

report = json.load(open(f"{work}/report.json", encoding="utf-8"))["locales"][0]
text = "".join(r["text"] for r in report["runs"][0]["runs"])
for generic in report["runs"]:
    case = f"{setup}, {locale}, {generic['generic']}, {text!r}"
    expected = drawn(text, generic["generic"], f"{locale}.UTF-8")
    if ours(generic["runs"]) != expected:
        sys.exit(f"FAIL {case}: the report's runs\n  {ours(generic['runs'])}\npango-view's\n  {expected}")
    if locale == "C":
        if generic["without_locale"] is not None:
            sys.exit(f"FAIL {case}: runs without a locale under C, which is that itself")
        continue
    plain = drawn(text, generic["generic"], "C.UTF-8")
    if ours(generic["without_locale"]) != plain:
        sys.exit(f"FAIL {case}: the report's runs without a locale\n  {ours(generic['without_locale'])}\n"
                 f"pango-view's under C\n  {plain}")
EOF
    done
  done
done
echo "the report's runs agree with pango-view's, under each locale and under C"
