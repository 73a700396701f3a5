# shellcheck shell=bash
# The whole window's report as Ctrl+C copies it, checked against the reports the program printed
# on standard output (PF_PRINT_FONT_REPORTS=1: "caption<TAB>report", "\n" for a line break, the
# last line of a caption the current one). Sourced by e2e.sh (X11) and wayland.sh; the caller
# provides fail.

# The buttons of Form1 in the order of the description, which the copy keeps.
copied_report_buttons=(Button1 TntButton1 TntButton2 TntButton3 TntButton4 TntButton5)

# reports_printed PRINTED: the number of buttons with a report on PRINTED so far.
reports_printed() { cut -f1 "$1" | sort -u | grep -c .; }

# await_reports PRINTED: waits up to 20 s for a report of every button.
await_reports() {
  local i
  for ((i = 0; i < 200; i++)); do
    [ "$(reports_printed "$1")" = "${#copied_report_buttons[@]}" ] && return 0
    sleep 0.1
  done
  fail "$(reports_printed "$1") of ${#copied_report_buttons[@]} buttons printed a report in 20 s"
}

# expected_copy PROGRAM PRINTED COPY WINDOW_SYSTEM LOCALE_LINE: prints what COPY should hold.
# The header names the program and version as --version does, the library versions (in a form
# only: these are the machine's), the window system at scale 1 and LOCALE_LINE. Then, per
# button, "Name: caption" and the lines of the last report printed for that caption, indented
# by four spaces. The captions are read from COPY and looked up among the printed ones; a
# caption nothing was printed for, and a printed one the copy lacks, show as lines of their own.
# Last, the desktop's section as the report command prints it under the window's environment
# (COMMAND, a file): the choices, their causes, and what other programs draw the sample in, run
# by run, which the window asks a process of its own for when it is copied.
expected_copy() {
  local program=$1 printed=$2 copy=$3 system=$4 locale=$5 command=$6
  local -A last=() used=()
  local -a lines
  local caption report line part i=0
  while IFS=$'\t' read -r caption report; do last[$caption]=$report; done <"$printed"
  mapfile -t lines <"$copy"
  "$program" --version | head -n1
  if [[ ${lines[1]-} =~ ^Qt\ [0-9]+\.[0-9]+\.[0-9]+,\ fontconfig\ [0-9]+\.[0-9]+\.[0-9]+,\ FreeType\ [0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "${lines[1]}"
  else
    echo "Qt N.N.N, fontconfig N.N.N, FreeType N.N.N"
  fi
  echo "window system: $system, scale 1"
  echo
  echo "$locale"
  local desktop=-1
  for line in "${lines[@]:5}"; do
    [ "$line" = "$copied_report_desktop" ] && break
    [[ $line == "    "* ]] && continue
    caption=${line#*: }
    echo "${copied_report_buttons[i++]-(no more buttons)}: $caption"
    if [ -z "${last[$caption]+set}" ]; then
      echo "    (no report was printed for this caption)"
      continue
    fi
    used[$caption]=1
    report=${last[$caption]}
    while IFS= read -r part; do printf '    %s\n' "$part"; done <<<"${report//\\n/$'\n'}"
  done
  for caption in "${!last[@]}"; do
    [ -n "${used[$caption]-}" ] || echo "(missing: the printed report of $caption)"
  done
  sed -n "/^$copied_report_desktop\$/,\$p" "$command"
}

# The heading of the desktop's section.
copied_report_desktop="other programs (the system's font rules alone):"

# check_copy PROGRAM PRINTED COPY WINDOW_SYSTEM LOCALE_LINE COMMAND LANGUAGE_NAME WHAT: fails,
# showing the difference, unless COPY holds what expected_copy says; WHAT names the way it was
# copied. The copy must have the desktop's choice for each generic family in the locale's
# language (LANGUAGE_NAME) and the sample's runs in each.
check_copy() {
  local difference
  difference=$(diff -u --label expected --label copied <(expected_copy "${@:1:6}") "$3") \
    || fail "$8: the copied report differs from the printed reports and the report command's:"$'\n'"$difference"
  [ "$(grep -c "^    $7 \(sans-serif\|serif\|monospace\): " "$3")" = 3 ] ||
    fail "$8: the copied report lacks the desktop's choice for each generic family:"$'\n'"$(cat "$3")"
  [ "$(grep -c "^    the text in \(sans-serif\|serif\|monospace\), run by run: " "$3")" = 3 ] ||
    fail "$8: the copied report lacks the sample's runs in each generic family:"$'\n'"$(cat "$3")"
}

# check_picture PNG WIDTH HEIGHT WHAT: fails unless PNG is a PNG image (what "Copy picture" puts
# on the clipboard) wider than a window of WIDTH x HEIGHT and higher by its reports, at least 200
# pixels; WHAT names the way it was copied.
check_picture() {
  local size w h
  size=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
    sys.exit(1)
print(*struct.unpack(">II", data[16:24]))' "$1") || fail "$4: the clipboard holds no PNG image"
  read -r w h <<<"$size"
  [ "$w" -gt "$2" ] && [ "$h" -gt $(($3 + 200)) ] || fail "$4: a picture of ${w}x$h for a window of $2x$3"
}
