#!/usr/bin/env bash
# fuzz/run.sh TARGET SECONDS [JOBS]
#
# Builds the fuzz configuration (build-fuzz/: the newest clang++-N installed, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs TARGET for SECONDS in JOBS worker processes (default 1)
# with its dictionary, starting from a scratch copy of its seeds in build-fuzz/runs/TARGET/
# (the committed corpus is never written to). Prints the executions, the coverage and the
# outcome. Exits 1 on a finding; the input that shows it is kept in build-fuzz/runs/TARGET/
# artifacts/ and the whole report in build-fuzz/runs/TARGET/fuzz-*.log.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: fuzz/run.sh fuzz_form_load|fuzz_form_text|fuzz_codepage|fuzz_report_json|fuzz_user_text|fuzz_catalogue SECONDS [JOBS]" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 3 ] || usage
target=$1 seconds=$2 jobs=${3:-1}
case $target in
  fuzz_form_load) dict=form.dict ;;
  fuzz_form_text) dict=form_text.dict ;;
  fuzz_codepage) dict=codepage.dict ;;
  fuzz_report_json) dict=report_json.dict ;;
  fuzz_user_text) dict=user_text.dict ;;
  fuzz_catalogue) dict=catalogue.dict ;;
  *) usage ;;
esac
[[ $seconds =~ ^[0-9]+$ && $jobs =~ ^[1-9][0-9]*$ ]] || usage

# The release's clang (scripts/install-deps.sh test installs it with its runtime): the newest
# clang++-N on the path.
clangxx=$(compgen -c clang++- | grep -E '^clang\+\+-[0-9]+$' | sort -t- -k2 -n | tail -n 1) || true
[ -n "$clangxx" ] || { echo "fuzz/run.sh: no clang++-N installed (scripts/install-deps.sh test installs it)" >&2; exit 1; }

# One build at a time, so that several runs can start together.
mkdir -p build-fuzz
{
  flock 9
  cmake -S . -B build-fuzz -DPF_FUZZ=ON -DCMAKE_CXX_COMPILER="$clangxx" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  if ! cmake --build build-fuzz --target "$target" -j"$(nproc)" >build-fuzz/build.log 2>&1; then
    tail -n 40 build-fuzz/build.log
    exit 1
  fi
} 9>build-fuzz/.build.lock
root=$PWD
binary=$root/build-fuzz/fuzz/$target

run=$root/build-fuzz/runs/$target
rm -rf "$run"
mkdir -p "$run/corpus" "$run/artifacts"
for seeds in fuzz/corpus/$target build-fuzz/fuzz/seeds/$target; do
  if [ -d "$seeds" ]; then cp "$seeds"/* "$run/corpus/"; fi
done
seeds=$(ls "$run/corpus" | wc -l)

echo "$target: $seconds s, $jobs job(s), $seeds seeds, dictionary fuzz/$dict"
status=0
(cd "$run" && "$binary" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
   -dict="$root/fuzz/$dict" -artifact_prefix="$run/artifacts/" -timeout=10 \
   -malloc_limit_mb=512 -print_final_stats=1 corpus >"$run/libfuzzer.out" 2>&1) || status=$?

# Each job's last status line and final statistics.
total=0
for log in "$run"/fuzz-*.log; do
  line=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  units=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  [ -n "$units" ] || units=$(sed -E -n 's/^#([0-9]+).*/\1/p' <<<"$line")
  total=$((total + ${units:-0}))
  echo "  $(basename "$log"): ${units:-?} executions, ${rate:-?} exec/s; last status: ${line:-none}"
done
echo "  executions: $total; corpus now $(ls "$run/corpus" | wc -l) inputs," \
  "$(du -sb "$run/corpus" | cut -f1) bytes"

findings=$(find "$run/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
  -o -name 'oom-*' \) | sort)
if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
  echo "  outcome: FINDING (libFuzzer exit status $status)"
  for f in $findings; do echo "    $f"; done
  grep -h -E -A3 'FINDING:|ERROR: |runtime error:|terminate called' "$run"/fuzz-*.log | head -n 20 | sed 's/^/    /'
  exit 1
fi
echo "  outcome: no finding"
