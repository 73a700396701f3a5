#!/usr/bin/env bash
# The real program under memcheck on a virtual display: started, closed through the window
# manager's close request, no invalid access and nothing definitely lost outside the named
# system libraries of valgrind.supp.
set -euo pipefail
program=$1 xprobe=$2 supp=$3
log=$(mktemp)
trap 'rm -f "$log"' EXIT
valgrind --error-exitcode=3 --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
  --suppressions="$supp" --num-callers=40 --log-file="$log" "$program" &
pid=$!
"$xprobe" wait Form1 180 >/dev/null
"$xprobe" close Form1
status=0
wait "$pid" || status=$?
grep -E "ERROR SUMMARY|definitely lost:" "$log" || true
if [ "$status" -ne 0 ]; then cat "$log"; echo "memcheck reported errors (exit $status)"; exit 1; fi
