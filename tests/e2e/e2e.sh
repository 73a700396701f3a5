#!/usr/bin/env bash
# End-to-end scenarios: runs a program on the display it is given (ctest starts this under
# xvfb-run), drives its windows through xprobe as a user and a window manager would, and checks
# what shows, what is reported on standard error and the exit code.
#
#   e2e.sh SCENARIO XPROBE PROGRAM [ARGUMENT...]   (the arguments are passed to the program)
set -uo pipefail
# shellcheck source=../require.sh
source "$(dirname "${BASH_SOURCE[0]}")/../require.sh"
require xdotool xclip python3
# shellcheck source=copied_report.sh
source "$(dirname "${BASH_SOURCE[0]}")/copied_report.sh"

scenario=$1 xprobe=$2 program=$3
shift 3
args=("$@")
name=$(basename "$program")  # the title of the program's error box, and its prefix on stderr
work=$(mktemp -d)
err=$work/stderr out=$work/stdout
pid=

# Nothing from the caller's session may choose the window system or the show command, nor the
# language of the messages checked here: English, whatever the locale a scenario sets.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE PF_SHOW_COMMAND LANGUAGE
export LC_MESSAGES=C
export XDG_RUNTIME_DIR=$work/runtime  # Qt complains on stderr without one
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Nor may the program reach the caller's session bus. With none named, libdbus would try to
# start one for the virtual display, and the buffer of that failed attempt is never freed
# (LeakSanitizer reports it); a bus address that leads nowhere fails at once and cleanly.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL $scenario: $*" >&2
  if [ -s "$err" ]; then
    echo "--- standard error of $name:" >&2
    cat "$err" >&2
  fi
  exit 1
}

# Runs xprobe; any failure of it fails the scenario (use as `x=$(probe ...) || exit 1`).
probe() { "$xprobe" "$@" || fail "xprobe $* failed"; }

# start [VAR=value...]: starts the program in the background in that environment (env's -u
# NAME unsets one).
start() {
  env "$@" "$program" "${args[@]}" >"$out" 2>"$err" &
  pid=$!
}

running() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; }

# disposition SIGNAL FIELD: whether the program's signal mask FIELD of /proc/PID/status (SigIgn:
# ignored, SigCgt: caught by a handler) holds SIGNAL.
disposition() {
  local number mask
  number=$(kill -l "$1") || return 2
  mask=$(awk -v field="$2:" '$1 == field { print $2 }' "/proc/$pid/status") || return 2
  [ -n "$mask" ] || return 2
  (( (16#$mask >> (number - 1)) & 1 ))
}

# Waits for the program to end, failing if Form1 or an error box shows meanwhile; the exit
# code must be 0.
finish() {
  local i code
  for ((i = 0; i < 200; i++)); do
    running || break
    "$xprobe" absent "$name" 0 || fail "an error box showed while the program was ending"
    "$xprobe" absent Form1 0 || fail "Form1 showed while the program was ending"
    sleep 0.1
  done
  running && fail "still running 20 s after it was told to end"
  wait "$pid"
  code=$?
  pid=
  [ "$code" = 0 ] || fail "exit code $code, expected 0"
}

# The program's error reports are lines "NAME: message" on standard error.
reports() { grep -c "^$name: " "$err"; }

# Form1 appears, with its description's 475 x 293 less the frame as its client size.
wait_form1() {
  local found width height
  found=$(probe wait Form1 20) || exit 1
  read -r _ width height <<<"$found"
  [ "$width x $height" = "467 x 262" ] || fail "Form1 is $width x $height, expected 467 x 262"
}

# Closes Form1 as a window manager would; the program ends cleanly and has reported nothing.
close_form1() {
  probe close Form1
  probe gone Form1 10
  finish
  [ "$(reports)" = 0 ] || fail "the program reported an error"
}

# Form1 runs until it is asked to close, then the program exits with 0. Also the scenario for
# a command line that must change nothing (-platform, -display, -geometry, ... are not Qt's).
close_exit0() {
  start
  wait_form1
  close_form1
}

# Form1 carries the application icon for the window manager and task bar: its 32 x 32
# _NET_WM_ICON image has the pixels of MAINICON (E2E_ICON_PNG, converted from the same file),
# compared by the project's own icon tool (E2E_ICONCONV).
icon() {
  local differing
  start
  wait_form1
  probe icon Form1 >"$work/icon.pam"
  differing=$("$E2E_ICONCONV" differ "$work/icon.pam" "$E2E_ICON_PNG" 2>&1) \
    || fail "the window's icon differs from MAINICON: $differing"
  [ "$differing" = 0 ] || fail "the icon comparison printed '$differing', expected 0"
  close_form1
}

# PF_SHOW_COMMAND sets how Form1 starts; without a window manager that shows in the window
# state Qt sets, not in its size. Rows: value, the expected _NET_WM_STATE atoms.
show_command() {
  local row value expected state
  for row in "maximized:_NET_WM_STATE_MAXIMIZED_HORZ _NET_WM_STATE_MAXIMIZED_VERT" \
             "MAXIMIZED:_NET_WM_STATE_MAXIMIZED_HORZ _NET_WM_STATE_MAXIMIZED_VERT" \
             "3:_NET_WM_STATE_MAXIMIZED_HORZ _NET_WM_STATE_MAXIMIZED_VERT" \
             "minimized:_NET_WM_STATE_HIDDEN" \
             "normal:" \
             "bogus:"; do
    value=${row%%:*} expected=${row#*:}
    start PF_SHOW_COMMAND="$value"
    wait_form1
    state=$(probe state Form1 | sort | xargs) || exit 1
    [ "$state" = "$expected" ] || fail "PF_SHOW_COMMAND=$value: _NET_WM_STATE is '$state', expected '$expected'"
    close_form1
  done
}

# Without a display the program says so on stderr and exits with 0; Qt never gets to abort.
no_display() {
  local setting code
  for setting in "-u DISPLAY" "DISPLAY=" "DISPLAY=:987" "-u DISPLAY QT_QPA_PLATFORM=xcb" \
                 "-u DISPLAY WAYLAND_DISPLAY=nowhere" "-u DISPLAY WAYLAND_DISPLAY=/nonexistent/wayland-0" \
                 "-u DISPLAY XDG_SESSION_TYPE=wayland" "-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0" \
                 "-u DISPLAY QT_QPA_PLATFORM=wayland;xcb" "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere"; do
    # shellcheck disable=SC2086 # the setting is meant to split into env's arguments
    timeout 20 env $setting "$program" "${args[@]}" 2>"$err"
    code=$?
    [ "$code" = 0 ] || fail "env $setting: exit code $code, expected 0"
    if [ "$(wc -l <"$err")" != 1 ] || ! grep -q "^$name: cannot open the display" "$err"; then
      fail "env $setting: expected one line '$name: cannot open the display ...' on stderr"
    fi
  done
}

# A Wayland session whose compositor cannot be reached, with an X server that can: Form1 runs
# on X, and nothing is said about the Wayland attempt.
x11_after_wayland() {
  start XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nowhere
  wait_form1
  close_form1
  [ ! -s "$err" ] || fail "the program wrote to standard error"
}

# Form1 opens at its stored place when that is on screen, else moved wholly onto the screen
# (E2E_SCREEN, the virtual display's size). Rows: scale factor, expected "x y width height" of
# the Qt window in pixels.
on_screen() {
  local row factor expected geometry
  case $E2E_SCREEN in
    1024x768) set -- "1:311 118 467 262" ;;
    # 640 x 400 logical pixels: the form's outer 475 x 293 fits at (165, 107).
    1280x800) set -- "2:330 214 934 524" "1:311 118 467 262" ;;
    *) fail "no expectations for a screen of $E2E_SCREEN" ;;
  esac
  for row in "$@"; do
    factor=${row%%:*} expected=${row#*:}
    start QT_SCALE_FACTOR="$factor"
    probe wait Form1 20 >/dev/null
    geometry=$(probe geometry Form1) || exit 1
    [ "$geometry" = "$expected" ] || fail "QT_SCALE_FACTOR=$factor on $E2E_SCREEN: Form1 at '$geometry', expected '$expected'"
    close_form1
  done
}

# error_box DISMISS LINE: the program reports LINE (a regular expression for the whole line
# after "NAME: ") once on stderr and in an error box titled NAME; Form1 never shows. Once
# the box is dismissed (press-enter or close), the program exits with 0 and nothing else shows.
error_box() {
  local dismiss=$1 line=$2 boxes
  start
  probe wait "$name" 20 >/dev/null
  probe absent Form1 0
  boxes=$(probe text "$name" | wc -l) || exit 1
  [ "$boxes" = 1 ] || fail "$boxes error boxes, expected one"
  [ "$(reports)" = 1 ] || fail "expected exactly one error report"
  grep -Eqx -- "$name: $line" "$err" || fail "expected the report '$name: $line'"
  probe "$dismiss" "$name"
  probe gone "$name" 10
  finish
}

# Signals end the program as a close does: SIGTERM (logout, kill), SIGINT (Ctrl+C) and SIGHUP
# (terminal closed) close the window shown, the program tears down in order and exits with 0.
# captiontest: Form1 goes and nothing is reported. The damaged copy: its error box goes and
# the one report of the damage stays the only line on stderr. Last, SIGHUP ignored at start
# (as nohup leaves it) stays ignored, and SIGTERM still ends the program.
signals() {
  local window=Form1 expected=0 sig
  [ "$name" = captiontest ] || window=$name expected=1
  # Without job control bash starts background commands with SIGINT ignored, which the
  # program would rightly keep.
  set -m
  for sig in TERM INT HUP; do
    start
    probe wait "$window" 20 >/dev/null
    kill -s "$sig" "$pid"
    probe gone "$window" 10
    finish
    [ "$(wc -l <"$err")" = "$expected" ] && [ "$(reports)" = "$expected" ] \
      || fail "SIG$sig: expected $expected report(s) and nothing else on stderr"
  done
  (trap '' HUP && exec "$program" "${args[@]}") 2>"$err" &
  pid=$!
  probe wait "$window" 20 >/dev/null
  # The program's dispositions, as the kernel holds them: it has set its handlers (it catches
  # SIGTERM), and SIGHUP is still ignored, so the kernel discards one at once.
  disposition TERM SigCgt || fail "SIGTERM is not caught once the window shows"
  disposition HUP SigIgn || fail "SIGHUP ignored at start is no longer ignored"
  disposition HUP SigCgt && fail "SIGHUP ignored at start is caught"
  kill -s HUP "$pid"
  running || fail "SIGHUP ignored at start ended the program"
  probe wait "$window" 0 >/dev/null
  kill -s TERM "$pid"
  probe gone "$window" 10
  finish
}

# A close request to a window that has just been mapped is honoured every time: the error box
# of the damaged copy, closed as soon as it is seen and 0.2 s later, many times over (a lost
# close leaves the box up and the program waiting in it).
early_close() {
  local delay i
  for delay in 0 0.2; do
    for ((i = 1; i <= 25; i++)); do
      start
      probe wait "$name" 20 >/dev/null
      sleep "$delay"
      probe close "$name"
      "$xprobe" gone "$name" 5 || fail "run $i: the close request $delay s after the box showed was lost"
      finish
    done
  done
}

# The clipboard's text once it is other than NOT (waits up to 30 s: the whole window's report
# is worked out when it is asked for, which takes seconds in a sanitizer build on a busy
# machine), into $work/copy.
read_clipboard() {
  local not=$1 i
  for ((i = 0; i < 300; i++)); do
    xclip -selection clipboard -o >"$work/copy" 2>/dev/null && [ "$(cat "$work/copy")" != "$not" ] && return 0
    sleep 0.1
  done
  fail "nothing was copied to the clipboard in 30 s"
}

# Ctrl+C with Form1 active puts the whole window's report on the clipboard, whichever button has
# the focus, and "Copy report" in a button's context menu does too. Read back with xclip after
# each, the copy is the printed reports under the header. "Copy picture" beside it copies the
# window's picture as a PNG image. ja_JP brings CJK faces and a
# double-byte code page into it.
copy_report() {
  local found id way i width height
  local locale="locale: ja_JP.UTF-8; code page 932, from LANG=ja_JP.UTF-8; fonts for language ja"
  start -u LC_ALL -u LC_CTYPE LANG=ja_JP.UTF-8 PF_PRINT_FONT_REPORTS=1
  # The report command's, under the window's environment.
  env -u LC_ALL -u LC_CTYPE LANG=ja_JP.UTF-8 "$program" --report >"$work/command" || [ $? = 1 ] || fail "the report command failed"
  found=$(probe wait Form1 20) || exit 1
  id=${found%% *}
  await_reports "$out"
  # Without a window manager nothing gives Form1 the keyboard focus. xdotool's keys and clicks
  # are XTEST's, which the server delivers as the user's own.
  xdotool windowfocus --sync "$id" || fail "could not give Form1 the keyboard focus"
  for way in "Ctrl+C" "Tab Tab, Ctrl+C" "Copy report in TntButton3's context menu"; do
    printf 'nothing copied' | xclip -selection clipboard -i >/dev/null 2>&1 || fail "xclip could not take the clipboard"
    case $way in
      Ctrl+C) xdotool key ctrl+c ;;
      "Tab Tab, Ctrl+C") xdotool key Tab Tab ctrl+c ;;
      *)
        # The middle of TntButton3 (left 8, top 104, 361 x 25) below the empty main menu's bar
        # (21 pixels here; the point is on the button for a bar of 9 to 33). Only the buttons
        # have a context menu: a window titled with the program's name, its one item first.
        xdotool mousemove --window "$id" 188 137 click 3
        probe wait "$name" 20 >/dev/null
        xdotool key Down Return
        probe gone "$name" 20
        ;;
    esac
    read_clipboard 'nothing copied'
    check_copy "$program" "$out" "$work/copy" X11 "$locale" "$work/command" Japanese "$way"
  done
  # "Copy picture", the menu's second item: the window's picture as an image.
  way="Copy picture in TntButton3's context menu"
  printf 'nothing copied' | xclip -selection clipboard -i >/dev/null 2>&1 || fail "xclip could not take the clipboard"
  xdotool mousemove --window "$id" 188 137 click 3
  probe wait "$name" 20 >/dev/null
  xdotool key Down Down Return
  probe gone "$name" 20
  # The report, the window's grab and the picture drawn from them: as long as the report alone
  # (up to 60 s: a sanitizer build on a machine running other suites).
  for ((i = 0; i < 600; i++)); do
    # Until the program owns the clipboard, xclip's own text may come back for any type asked.
    xclip -selection clipboard -t image/png -o >"$work/copy.png" 2>/dev/null &&
      [ "$(head -c 4 "$work/copy.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] && break
    sleep 0.1
  done
  read -r _ width height <<<"$found"
  check_picture "$work/copy.png" "$width" "$height" "$way"
  close_form1
}

case $scenario in
  close_exit0 | args_ignored) close_exit0 ;;
  show_command) show_command ;;
  icon) icon ;;
  no_display) no_display ;;
  x11_after_wayland) x11_after_wayland ;;
  on_screen_1024x768 | on_screen_1280x800) E2E_SCREEN=${scenario#on_screen_} on_screen ;;
  noform) error_box press-enter "resource not found: RCDATA TFORM1" ;;
  badform) error_box close "Form1(\.[A-Za-z0-9]+)*: .+ at offset [0-9]+" ;;
  throw) error_box press-enter "" ;;
  signals | signals_error_box) signals ;;
  early_close) early_close ;;
  copy_report) copy_report ;;
  *)
    echo "e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
echo "PASS $scenario"
