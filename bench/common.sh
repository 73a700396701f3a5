# What the start-up benchmarks share; sourced from the project's root.
#
#   bench_setup TARGET...   builds the targets in Release in $build (BUILD_DIR, default
#                           build-bench), and sets $results to a file for one line per round,
#                           with a runtime directory of its own; both go at exit
#   column EXPR FORMAT      median, minimum and maximum of an awk expression over $results
build=${BUILD_DIR:-build-bench}

bench_setup() {
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target "$@" >/dev/null
  export LANG=${LANG:-C.UTF-8}
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  results=$(mktemp)
  trap 'rm -rf "$XDG_RUNTIME_DIR" "$results"' EXIT
}

# summary FORMAT: median, minimum and maximum of the numbers on standard input.
summary() {
  sort -g | awk -v f="$1" '{ v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf f "  (min " f ", max " f ")\n", m, v[1], v[NR] }'
}
column() { awk "{ print $1 }" "$results" | summary "$2"; }
