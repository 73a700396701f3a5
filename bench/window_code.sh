#!/usr/bin/env bash
# Writes src/window-code.ld: the sections of the functions the window runs, which the program's
# link lays together at the head of its code (src/CMakeLists.txt; why in docs/performance.md,
# "the window's memory after its first frame"). The window runs under callgrind on a virtual
# display, as in first_frame.sh, with the start-up probe, so it stops after the first frame and
# what it works out once that frame is out; the functions of the executable that ran, up to the
# probe's report and after it, become their sections (.text.NAME, -ffunction-sections), each
# group sorted by name so that the file changes only where the code does. Run it again when the
# window runs other code: what the list misses still links and runs, only further away. The
# window runs once on the system's fonts and once on each font configuration named (the tests'
# setups run other code of the report), and the list holds what any of the runs ran.
#
#   bash bench/window_code.sh [FONTS.CONF...]     (BUILD_DIR defaults to build-bench)
#   e.g. bash bench/window_code.sh build/tests/fonts/plain.conf
set -euo pipefail
configurations=("")  # the system's
for conf in "$@"; do configurations+=("$(realpath "$conf")"); done
cd "$(dirname "$0")/.."
source bench/common.sh
bench_setup captiontest

program=$(realpath "$build/src/captiontest")  # as callgrind names the object
dumps=()
for ((i = 0; i < ${#configurations[@]}; i++)); do
  out=$XDG_RUNTIME_DIR/window$i.cg
  fonts=(-u FONTCONFIG_FILE)
  [ -z "${configurations[i]}" ] || fonts=(FONTCONFIG_FILE="${configurations[i]}")
  # Up to and with the probe's report, the first dump; after it, the second.
  env "${fonts[@]}" PF_STARTUP_PROBE=1 xvfb-run -a -s "-screen 0 1024x768x24" \
    valgrind --tool=callgrind --demangle=no --dump-after='_ZN2pf2qt12StartupProbe6ReportEv' \
    --callgrind-out-file="$out" "$program" >/dev/null 2>&1
  [ -f "$out.1" ] || { echo "window_code.sh: no dump at the probe's report in $out" >&2; exit 1; }
  dumps+=("$out.1" "$out")
done

# Every section the program's objects hold, to name only sections that exist: a constructor's or
# destructor's aliases share one section, named after one of them.
find "$build/src" "$build/platform" -name '*.o' -o -name '*.a' | xargs readelf -SW 2>/dev/null |
  grep -o ' \.text\.[^ ]*' | sort -u >"$XDG_RUNTIME_DIR/sections"

python3 - "$program" "$XDG_RUNTIME_DIR/sections" "${dumps[@]}" >src/window-code.ld <<'EOF'
import re, subprocess, sys

program, sections, *dumps = sys.argv[1:]
existing = {line.strip() for line in open(sections)}
aliases = {}  # address -> every function symbol there
named = {}    # symbol -> address
for line in subprocess.run(['nm', '--defined-only', program], capture_output=True, text=True, check=True).stdout.splitlines():
    address, kind, name = line.split(' ', 2)
    if kind in 'tTwW':
        aliases.setdefault(address, []).append(name)
        named[name] = address

def ran(dump):
    """Functions of the program with a cost of their own in one callgrind dump."""
    names = {'ob': {}, 'fn': {}}
    ob = fn = None
    result, skip = set(), False
    for line in open(dump, errors='replace'):
        m = re.match(r'^(c?)(ob|fn)=(?:\((\d+)\))?\s*(.*)$', line.rstrip('\n'))
        if m:
            called, kind, ident, name = m.groups()
            if name and ident: names[kind][ident] = name
            name = name or names[kind].get(ident)
            if not called:
                if kind == 'ob': ob = name
                else: fn = name
            continue
        if line.startswith('calls='):
            skip = True  # the next line is the call's inclusive cost, not the caller's own
        elif line[:1].isdigit() or line[:1] in '+-*':
            if not skip and ob == program: result.add(fn)
            skip = False
    return result

def sections_of(functions):
    found = set()
    for function in functions:
        for name in aliases.get(named.get(function), []):
            if '.text.' + name in existing: found.add('.text.' + name)
    return found

frame, after = set(), set()
for first, second in zip(dumps[0::2], dumps[1::2]):
    frame |= sections_of(ran(first))
    after |= sections_of(ran(second))
after -= frame
print('/* The code the window runs, laid together at the head of the program\'s code (src/CMakeLists.txt).')
print('   Written by bench/window_code.sh: the start-up code, the functions run up to the first frame')
print('   and those run after it. */')
print('*crt1.o(.text) *crtbegin*.o(.text)')
print('*(.text.startup .text.startup.*)')
for group in (frame, after):
    for section in sorted(group):
        print(f'*({section})')
EOF
echo "src/window-code.ld: $(grep -c '^\*(\.text\.' src/window-code.ld) sections"
