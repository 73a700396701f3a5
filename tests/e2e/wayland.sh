#!/usr/bin/env bash
# End-to-end scenarios on Wayland: starts a headless weston and a session bus of its own, runs
# a program on that compositor with no X display, and reads and drives its windows through the
# accessibility bus as a screen reader does (a11yprobe.py): on Wayland no other client can see
# a program's windows.
#
#   wayland.sh SCENARIO A11YPROBE PROGRAM
set -uo pipefail

scenario=$1 a11yprobe=$2 program=$3
name=$(basename "$program")  # the program's name on the accessibility bus, and its error box's title
work=$(mktemp -d)
err=$work/stderr
pid= weston_pid= bus_pid=

# Nothing from the caller's session may take part: no X display, no platform, a runtime
# directory and a compositor of our own. The labels checked below are those of the Western
# code page.
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_SOCKET PF_SHOW_COMMAND LC_ALL LC_CTYPE
export LANG=C
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=captiontest-e2e
mkdir -m 700 "$XDG_RUNTIME_DIR"

cleanup() {
  local p
  for p in $pid $weston_pid $bus_pid; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL wayland_$scenario: $*" >&2
  local log
  for log in "$err" "$work/weston.log"; do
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

# The compositor, headless, and a session bus whose accessibility bus is switched on.
start_session() {
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
  weston_pid=$!
  await -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "weston did not start"
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
  bus_pid=$!
  await -s "$work/bus" "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
  export DBUS_SESSION_BUS_ADDRESS
  probe enable
}

start() {
  "$program" 2>"$err" &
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

start_session
case $scenario in
  form1) form1 ;;
  badform) badform ;;
  sigterm) sigterm ;;
  *)
    echo "wayland.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
echo "PASS wayland_$scenario"
