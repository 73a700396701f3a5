#!/usr/bin/env bash
# End-to-end scenarios on Wayland: starts a headless weston and a session bus of its own, runs
# a program on that compositor with no X display, and reads and drives its windows through the
# accessibility bus as a screen reader does (a11yprobe.py): on Wayland no other client can see
# a program's windows.
#
# A headless weston has no seat: no keyboard, no pointer, no clipboard. The scenarios that need
# one (copy_report) run weston's X11 backend instead, a window on the X display the caller
# provides (ctest starts them under xvfb-run), and type into it with xdotool; weston passes the
# keys and clicks on to the Wayland client it has given the focus to. The program still sees
# no X display.
#
#   wayland.sh SCENARIO A11YPROBE PROGRAM
set -uo pipefail
# shellcheck source=../require.sh
source "$(dirname "${BASH_SOURCE[0]}")/../require.sh"
require weston dbus-daemon wl-copy wl-paste xdotool python3
# shellcheck source=copied_report.sh
source "$(dirname "${BASH_SOURCE[0]}")/copied_report.sh"

scenario=$1 a11yprobe=$2 program=$3
name=$(basename "$program")  # the program's name on the accessibility bus, and its error box's title
work=$(mktemp -d)
err=$work/stderr out=$work/stdout
pid= weston_pid= bus_pid= menus_pid=
x_display=${DISPLAY-}  # for weston's X11 backend and xdotool only

# Nothing from the caller's session may take part: no X display, no platform, a runtime
# directory and a compositor of our own. The labels checked below are those of the Western
# code page.
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_SOCKET PF_SHOW_COMMAND LC_ALL LC_CTYPE
# C.UTF-8 and not C, of which Qt 6.8 warns on standard error that it switched to a UTF-8 locale.
export LANG=C.UTF-8 LC_MESSAGES=C  # messages in English under the locale a scenario sets too
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=captiontest-e2e
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Under the sanitizers: where Qt loads a GL driver for the window's frame (Qt 6.4 asks its GL
# buffer integration whether it may draw one), Mesa's driver keeps memory it never frees and is
# unloaded at exit. Its frames have no frame pointers, so only the slow unwinder reaches the
# frame of Qt that loaded it, which the suppressions name (tests/lsan.supp).
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"

cleanup() {
  local p
  for p in $pid $menus_pid $weston_pid $bus_pid; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL wayland_$scenario: $*" >&2
  local log
  for log in "$err" "$work/menus" "$work/menus.log" "$work/weston.log"; do
    if [ -s "$log" ]; then
      echo "--- $(basename "$log"):" >&2
      cat "$log" >&2
    fi
  done
  exit 1
}

# Runs a11yprobe; any failure of it fails the scenario (use as `x=$(probe ...) || exit 1`).
probe() { "$a11yprobe" "$@" || fail "a11yprobe $* failed"; }

# await TEST PATH MESSAGE: waits up to 10 s for `test TEST PATH` to hold (-S a socket, -s a
# file with something in it), else fails with MESSAGE.
await() {
  local i
  for ((i = 0; i < 100; i++)); do
    test "$1" "$2" && return 0
    sleep 0.1
  done
  fail "$3"
}

# start_session [x11]: the compositor, headless or as a window on the X display with a seat,
# and a session bus whose accessibility bus is switched on. On X the kiosk shell shows the one
# program full screen and gives it the keyboard focus as its window maps.
start_session() {
  if [ "${1-}" = x11 ]; then
    [ -n "$x_display" ] || fail "no X display for weston's X11 backend"
    DISPLAY=$x_display weston --backend=x11-backend.so --shell=kiosk-shell.so --width=800 --height=600 \
      --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
  else
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
      >"$work/weston.log" 2>&1 &
  fi
  weston_pid=$!
  await -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "weston did not start"
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
  bus_pid=$!
  await -s "$work/bus" "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
  probe enable
}

# start [VAR=value...]: starts the program in the background in that environment.
start() {
  env "$@" "$program" >"$out" 2>"$err" &
  pid=$!
}

# Waits for the program to end, failing if a window of it shows meanwhile; the exit code
# must be 0.
finish() {
  local i code
  for ((i = 0; i < 200; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "still running 20 s after it was told to end"
  wait "$pid"
  code=$?
  pid=
  [ "$code" = 0 ] || fail "exit code $code, expected 0"
}

reports() { grep -c "^$name: " "$err"; }

# Form1 comes up on the compositor with its six buttons, labelled by class and font, and
# nothing else: no error box, nothing on standard error.
form1() {
  local sample="한글 English 漢字 あずまんが" tree expected font
  start
  [ "$(probe wait "$name" Form1 20)" = frame ] || fail "Form1 is not a frame"
  tree=$(probe tree "$name" Form1 | grep 'push button') || exit 1
  expected="  push button: TButton - ?? English ?? ?????  (Tahoma)"
  for font in Tahoma Arial "MS UI Gothic" "MS Sans Serif" "??"; do
    expected+=$'\n'"  push button: TTntButton - $sample  ($font)"
  done
  [ "$tree" = "$expected" ] || fail "Form1's buttons are"$'\n'"$tree"$'\n'"expected"$'\n'"$expected"
  probe absent "$name" "$name" 1
  [ ! -s "$err" ] || fail "the program wrote to standard error"
}

# A damaged description: the error box titled NAME shows the one report of standard error;
# Form1 never shows. Pressing the box's OK ends the program with 0.
badform() {
  local line box
  start
  [ "$(probe wait "$name" "$name" 20)" = alert ] || fail "the error box is not an alert"
  probe absent "$name" Form1 0
  [ "$(reports)" = 1 ] || fail "expected exactly one error report"
  line=$(grep "^$name: " "$err")
  grep -Eqx "$name: Form1(\.[A-Za-z0-9]+)*: .+ at offset [0-9]+" <<<"$line" \
    || fail "unexpected report '$line'"
  box=$(probe tree "$name" "$name") || exit 1
  grep -Fqx "label: ${line#"$name: "}" <<<"$box" || fail "the error box does not show the report; it holds"$'\n'"$box"
  probe press "$name" "$name" OK
  probe gone "$name" "$name" 10
  finish
  [ "$(reports)" = 1 ] || fail "more was reported after the box was dismissed"
}

# Ended by SIGTERM, which closes the main form as the user's close does: Form1 goes and the
# program exits with 0. (The compositor's own close cannot be scripted from outside, and a
# headless weston has no input devices to click the window's close button with.)
sigterm() {
  start
  probe wait "$name" Form1 20 >/dev/null
  kill -TERM "$pid"
  finish
  [ "$(reports)" = 0 ] || fail "the program reported an error"
}

# The window is drawn in shared memory, so nothing loads a GL driver for it (the files the
# dynamic linker loaded, read once Form1 shows). Qt before 6.5 loads its GL buffer integration
# just to learn whether it may draw the window's frame (and draws none without one); there the
# frame is left to the compositor, as a compositor that draws frames itself has it, to show that
# nothing else loads a driver. E2E_QT_VERSION: the Qt the program was built with.
no_gl() {
  local frame=() loaded
  if [ "$(printf '%s\n' "$E2E_QT_VERSION" 6.5 | sort -V | head -n1)" != 6.5 ]; then
    frame=(QT_WAYLAND_DISABLE_WINDOWDECORATION=1)
  fi
  start LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "${frame[@]}"
  probe wait "$name" Form1 20 >/dev/null
  grep -qs 'file=[^ ]*libqwayland' "$work"/ld.* || fail "no list of loaded files names Qt's Wayland plugin"
  loaded=$(grep -ohE 'file=[^ ]*(EGL_mesa|_dri\.so|libgbm|GLX_mesa|libvulkan)[^ ]*' "$work"/ld.* | sort -u)
  [ -z "$loaded" ] || fail "GL drivers were loaded for the window:"$'\n'"$loaded"
  kill -TERM "$pid"
  finish
}

# xdotool on the X display, where weston's window is the only one.
x() { DISPLAY=$x_display xdotool "$@"; }

# copied NOT: whether the clipboard's text is other than NOT within 5 s; it is then in
# $work/copy. wl-paste reads it as a client of the compositor; -n: as it is, without a line
# break added.
copied() {
  local not=$1 i
  for ((i = 0; i < 50; i++)); do
    wl-paste -n >"$work/copy" 2>/dev/null && [ "$(cat "$work/copy")" != "$not" ] && return 0
    sleep 0.1
  done
  return 1
}

# As copy_report of e2e.sh, on Wayland: Ctrl+C with Form1 active puts the whole window's report
# on the clipboard whichever button has the focus, and so does "Copy report" in the focused
# button's context menu (the Menu key), and "Copy picture" beside it the window's picture as a
# PNG image. Read back with wl-paste after each, the copy is the
# printed reports under the header. The focus, before the keys and after Tab or a click, is
# read on the accessibility bus.
# press_copy: Ctrl+C until the copy is on the clipboard, four times at the most. Under load
# (a sanitizer build beside other tests) weston has been seen to lose a key pressed right after
# a click; a program that does not copy on Ctrl+C still fails all three.
press_copy() {
  local attempt
  for attempt in 1 2 3 4; do
    x key ctrl+c
    copied 'nothing copied' && return 0
    x windowfocus --sync "$window"  # weston's window given the X keyboard again, should it have lost it
  done
}

# In a build with LeakSanitizer: its suppressions, and Qt's Wayland clipboard besides. A copy
# whose selection another client takes (wl-copy, before each of ours) is never freed by Qt,
# neither its data source nor the text it holds; Qt's frames carry no frame pointers, so those
# stacks end in libQt6Core, and only this scenario's process is let off them.
clipboard_leaks() {
  local supp
  [[ ${LSAN_OPTIONS-} == *suppressions=* ]] || return 0
  supp=${LSAN_OPTIONS#*suppressions=}
  supp=${supp%%:*}
  { cat "$supp"; echo "leak:libQt6Core.so"; } >"$work/lsan.supp"
  echo "LSAN_OPTIONS=${LSAN_OPTIONS/$supp/$work/lsan.supp}"
}

# from_menu ITEM CHECK...: the Menu key, and once the menu shows, its item ITEM chosen as a
# screen reader chooses it, on the accessibility bus; until CHECK succeeds, three times at the
# most, each time after Escape has closed the menu (an item chosen so leaves its menu open).
# Keys typed into the menu went astray under load when the menu had not yet taken the keyboard,
# which choosing on the bus does not depend on; weston has been seen to lose the Menu key too.
# What proves the item was chosen is CHECK (the copy on the clipboard); a program whose item
# does not do it fails all three.
from_menu() {
  local item=$1 attempt chooser
  shift
  for attempt in 1 2 3; do
    "$a11yprobe" focus "$name" Form1 5 >/dev/null 2>&1 || true  # the menu opens on the active window only
    rm -f "$work/choose"  # its "listening" is awaited: none of an earlier one's may stand in
    # The window works out its whole report when asked to copy it: in a sanitizer build on a
    # loaded machine the menu asked for after a copy may wait many seconds for the window.
    "$a11yprobe" choose "$name" "$item" 40 >"$work/choose" 2>>"$work/menus.log" &
    chooser=$!
    await -s "$work/choose" "a11yprobe does not listen for the menu"
    x key Menu
    if wait "$chooser"; then
      "$@" && { x key Escape; return 0; }
    fi
    x key Escape
  done
  return 1
}

# pasted_picture: whether the clipboard holds a PNG image within 60 s (the whole window's report,
# with the program's own report command run for other programs' runs, and its picture are worked
# out when asked for: many seconds in a sanitizer build on a machine running other suites); it is
# then in copy.png.
pasted_picture() {
  local i
  for ((i = 0; i < 600; i++)); do
    wl-paste -n -t image/png >"$work/copy.png" 2>/dev/null &&
      [ "$(head -c 4 "$work/copy.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] && return 0
    sleep 0.1
  done
  return 1
}

copy_report() {
  local locale="locale: ja_JP.UTF-8; code page 932, from LANG=ja_JP.UTF-8; fonts for language ja"
  local gothic="TTntButton - 한글 English 漢字 あずまんが  (MS UI Gothic)"
  local window way focus before place px py pw ph
  # The program's popup menus as they show, heard as a screen reader hears of them: listening
  # before the program starts, so that it knows from the start that someone listens.
  "$a11yprobe" menus "$name" >"$work/menus" 2>"$work/menus.log" &
  menus_pid=$!
  await -s "$work/menus" "a11yprobe does not listen for menus"
  start LANG=ja_JP.UTF-8 PF_PRINT_FONT_REPORTS=1 $(clipboard_leaks)
  # The report command's, under the window's environment.
  env LANG=ja_JP.UTF-8 "$program" --report >"$work/command" || [ $? = 1 ] || fail "the report command failed"
  probe wait "$name" Form1 20 >/dev/null
  await_reports "$out"
  # weston's window takes the keys of the X display. Form1 fills it from its top left corner,
  # so Form1's coordinates are the window's.
  window=$(x search --sync --class '^Weston Compositor$' | head -n1)
  x windowfocus --sync "$window" || fail "could not give weston's window the keyboard focus"
  for way in "Ctrl+C" "Tab Tab, Ctrl+C" "a click on TntButton3, Ctrl+C" "Copy report in the context menu"; do
    # wl-copy serves the text from a process of its own until the program takes the clipboard.
    wl-copy 'nothing copied' >/dev/null 2>&1 || fail "wl-copy could not take the clipboard"
    before=$(probe focus "$name" Form1 5) || exit 1
    case $way in
      Ctrl+C) press_copy ;;
      "Tab Tab, Ctrl+C")
        x key Tab Tab
        focus=$(probe focus "$name" Form1 5) || exit 1
        if [ -z "$focus" ] || [ "$focus" = "$before" ]; then fail "Tab Tab left the focus on '$focus'"; fi
        press_copy
        ;;
      "a click on TntButton3, Ctrl+C")
        place=$(probe place "$name" Form1 "$gothic") || exit 1
        read -r px py pw ph <<<"$place"
        x mousemove --window "$window" $((px + pw / 2)) $((py + ph / 2)) click 1
        focus=$(probe focus "$name" Form1 5) || exit 1
        [ "$focus" = "$gothic" ] || fail "the click on TntButton3 left the focus on '$focus'"
        press_copy
        ;;
      "Copy report in the context menu") from_menu "Copy report" copied 'nothing copied' ;;
    esac
    copied 'nothing copied' || fail "$way: nothing was copied to the clipboard"
    check_copy "$program" "$out" "$work/copy" Wayland "$locale" "$work/command" Japanese "$way"
  done
  # "Copy picture", the menu's second item: the window's picture as an image, larger than the
  # smallest the window can be (its six buttons are 361 x 25 pixels each).
  way="Copy picture in the context menu"
  wl-copy 'nothing copied' >/dev/null 2>&1 || fail "wl-copy could not take the clipboard"
  # As before each copy above: the Menu key goes to Form1 only once it is active again.
  probe focus "$name" Form1 5 >/dev/null || exit 1
  from_menu "Copy picture" pasted_picture || fail "$way: no image was copied to the clipboard"
  check_picture "$work/copy.png" 361 150 "$way"
  kill -TERM "$pid"
  finish
  [ "$(reports)" = 0 ] || fail "the program reported an error"
}

case $scenario in
  copy_report) start_session x11 ;;
  *) start_session ;;
esac
case $scenario in
  form1) form1 ;;
  badform) badform ;;
  sigterm) sigterm ;;
  no_gl) no_gl ;;
  copy_report) copy_report ;;
  *)
    echo "wayland.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
echo "PASS wayland_$scenario"
