# shellcheck shell=bash
# require TOOL...: fails the test at once, naming every TOOL that is not installed, rather than
# where a tool is first run (or after a wait for what it would have done). The test set installs
# them all: scripts/install-deps.sh test.
require() {
  local tool missing=()
  for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
  [ ${#missing[@]} = 0 ] && return 0
  echo "FAIL: not installed: ${missing[*]} (scripts/install-deps.sh test installs what the tests run)" >&2
  exit 1
}
