#!/usr/bin/env bash
# The real program under memcheck on a virtual display: started, ended as END says (close: the
# window manager's close request; TERM: the signal), exit code 0, no invalid access and nothing
# definitely lost outside the named system libraries of valgrind.supp.
#
#   valgrind_run.sh PROGRAM XPROBE SUPPRESSIONS [END]
set -euo pipefail
# shellcheck source=require.sh
source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
require valgrind
program=$1 xprobe=$2 supp=$3 end=${4:-close}
if ! command -v valgrind >/dev/null; then
  echo "valgrind is not installed (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
log=$work/memcheck.log
trap 'rm -rf "$work"' EXIT
# No session of the caller's: a private runtime directory, and a session bus that leads nowhere.
export XDG_RUNTIME_DIR=$work/runtime DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM PF_SHOW_COMMAND
valgrind --error-exitcode=3 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --suppressions="$supp" --num-callers=40 --log-file="$log" "$program" &
pid=$!
"$xprobe" wait Form1 180 >/dev/null
if [ "$end" = close ]; then "$xprobe" close Form1; else kill -s "$end" "$pid"; fi
status=0
wait "$pid" || status=$?
grep -E "ERROR SUMMARY|definitely lost:" "$log" || true
if [ "$status" -ne 0 ]; then cat "$log"; echo "memcheck reported errors (exit $status)"; exit 1; fi
